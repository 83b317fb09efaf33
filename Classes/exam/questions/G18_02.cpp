/*
 * Times a cup round with 0.17-second moves every 0.3 seconds, and adds the explanation shown for
 * winning.
 */
#include "Classes/exam/questions/G18_02.h"

bool G18_02::initWithGame() {
    return build({
        .moveTime = 0.17f,
        .swapInterval = 0.3f,
        .firstSwapDelay = 1.6f,
        .fallbackPartner = 2,
        .settleTime = 0.2f,
        .replay = createScene,
        .explanation = "阁下一双火眼金睛，连 1毛钱都逃不出你的法眼。",
    });
}
