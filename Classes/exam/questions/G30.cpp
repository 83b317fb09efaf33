#include "Classes/exam/questions/G30.h"

bool G30::initWithGame() {
    initWithBase();
    return true;
}
