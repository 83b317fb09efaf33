#include "Classes/exam/questions/G25.h"

bool G25::initWithGame() {
    initWithBase();
    return true;
}
