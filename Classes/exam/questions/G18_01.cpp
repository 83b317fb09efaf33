#include "Classes/exam/questions/G18_01.h"

bool G18_01::initWithGame() {
    initWithBase();
    return true;
}
