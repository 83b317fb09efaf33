#include "Classes/exam/questions/G28.h"

bool G28::initWithGame() {
    initWithBase();
    return true;
}
