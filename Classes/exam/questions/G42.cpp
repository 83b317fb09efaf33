#include "Classes/exam/questions/G42.h"

bool G42::initWithGame() {
    initWithBase();
    return true;
}
