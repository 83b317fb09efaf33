#include "Classes/exam/questions/G04.h"

bool G04::initWithGame() {
    initWithBase();
    return true;
}
