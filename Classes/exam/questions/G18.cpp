/*
 * Times a cup round: each 0.3-second move fits inside a 0.6-second swap interval.
 */
#include "Classes/exam/questions/G18.h"

bool G18::initWithGame() {
    return build({
        .moveTime = 0.3f,
        .swapInterval = 0.6f,
        .firstSwapDelay = 1.5f,
        .fallbackPartner = 1,
        .settleTime = 0.33f,
        .replay = createScene,
    });
}
