#include "Classes/exam/questions/G48.h"

bool G48::initWithGame() {
    initWithBase();
    return true;
}
