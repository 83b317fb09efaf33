#include "Classes/exam/questions/G41.h"

bool G41::initWithGame() {
    initWithBase();
    return true;
}
