#include "Classes/exam/questions/G19.h"

bool G19::initWithGame() {
    initWithBase();
    return true;
}
