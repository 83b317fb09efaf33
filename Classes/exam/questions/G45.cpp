#include "Classes/exam/questions/G45.h"

bool G45::initWithGame() {
    initWithBase();
    return true;
}
