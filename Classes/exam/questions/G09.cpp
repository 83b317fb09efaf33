#include "Classes/exam/questions/G09.h"

bool G09::initWithGame() {
    initWithBase();
    return true;
}
