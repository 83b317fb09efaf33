/*
 * Sets a four-option question; tag 1, the first of four sound-alike renderings, is right.
 */
#include "Classes/exam/questions/G24.h"

bool G24::initWithGame() {
    return build({
        .question = "24.  请翻译unbelievable?",
        .options = {"安宝力我宝", "啊怕鲁死宝", "安给力我宝", "力哥力给宝"},
        .rightTag = 1,
        .explanation = "Why are you so diao。",
        .column = {.captionSize = 33},
    });
}
