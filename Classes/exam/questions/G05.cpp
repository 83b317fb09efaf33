#include "Classes/exam/questions/G05.h"

bool G05::initWithGame() {
    initWithBase();
    return true;
}
