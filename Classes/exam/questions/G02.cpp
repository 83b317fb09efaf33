#include "Classes/exam/questions/G02.h"

bool G02::initWithGame() {
    initWithBase();
    return true;
}
