#include "Classes/exam/questions/G44.h"

bool G44::initWithGame() {
    initWithBase();
    return true;
}
