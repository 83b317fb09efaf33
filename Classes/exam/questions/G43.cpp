#include "Classes/exam/questions/G43.h"

bool G43::initWithGame() {
    initWithBase();
    return true;
}
