#include "Classes/exam/questions/G35.h"

bool G35::initWithGame() {
    initWithBase();
    return true;
}
