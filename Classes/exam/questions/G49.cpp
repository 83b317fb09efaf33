#include "Classes/exam/questions/G49.h"

bool G49::initWithGame() {
    initWithBase();
    return true;
}
