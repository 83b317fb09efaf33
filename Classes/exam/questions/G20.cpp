/*
 * Sets a four-option question; tag 4, the last option, is right.
 */
#include "Classes/exam/questions/G20.h"

bool G20::initWithGame() {
    return build({
        .question = "5.  Boy的复数形式是?",
        .options = {"Boys", "BoyBoy", "BB", "Gay"},
        .rightTag = 4,
        .explanation = "拥有好基友，生活更美好",
    });
}
