#include "Classes/exam/questions/G17.h"

bool G17::initWithGame() {
    initWithBase();
    return true;
}
