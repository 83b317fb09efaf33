#include "Classes/exam/questions/G06.h"

bool G06::initWithGame() {
    initWithBase();
    return true;
}
