#include "Classes/exam/questions/G26.h"

bool G26::initWithGame() {
    initWithBase();
    return true;
}
