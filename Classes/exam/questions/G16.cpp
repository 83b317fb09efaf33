#include "Classes/exam/questions/G16.h"

bool G16::initWithGame() {
    initWithBase();
    return true;
}
