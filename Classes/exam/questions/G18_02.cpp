#include "Classes/exam/questions/G18_02.h"

bool G18_02::initWithGame() {
    initWithBase();
    return true;
}
