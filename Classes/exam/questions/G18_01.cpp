/*
 * Times a cup round: 0.2-second moves every 0.4 seconds, with settling 0.03 longer than a move.
 */
#include "Classes/exam/questions/G18_01.h"

bool G18_01::initWithGame() {
    return build({
        .moveTime = 0.2f,
        .swapInterval = 0.4f,
        .firstSwapDelay = 1.6f,
        .fallbackPartner = 2,
        .settleTime = 0.23f,
        .replay = createScene,
    });
}
