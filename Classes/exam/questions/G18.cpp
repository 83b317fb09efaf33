#include "Classes/exam/questions/G18.h"

bool G18::initWithGame() {
    initWithBase();
    return true;
}
