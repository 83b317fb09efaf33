#include "Classes/exam/questions/G07.h"

bool G07::initWithGame() {
    initWithBase();
    return true;
}
