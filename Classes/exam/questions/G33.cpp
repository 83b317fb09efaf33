#include "Classes/exam/questions/G33.h"

bool G33::initWithGame() {
    initWithBase();
    return true;
}
