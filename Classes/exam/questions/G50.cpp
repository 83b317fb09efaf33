#include "Classes/exam/questions/G50.h"

bool G50::initWithGame() {
    initWithBase();
    return true;
}
