#include "Classes/exam/questions/G08.h"

bool G08::initWithGame() {
    initWithBase();
    return true;
}
