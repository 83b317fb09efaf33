#include "Classes/exam/questions/G34.h"

bool G34::initWithGame() {
    initWithBase();
    return true;
}
