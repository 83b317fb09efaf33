#include "Classes/exam/questions/G46.h"

bool G46::initWithGame() {
    initWithBase();
    return true;
}
