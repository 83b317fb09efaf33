#include "Classes/exam/questions/G03.h"

bool G03::initWithGame() {
    initWithBase();
    return true;
}
