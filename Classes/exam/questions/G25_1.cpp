#include "Classes/exam/questions/G25_1.h"

bool G25_1::initWithGame() {
    initWithBase();
    return true;
}
