/*
 * Fills the four-option form with a sound pun, whose fourth option is right.
 */
#include "Classes/exam/questions/G40.h"

bool G40::initWithGame() {
    return build({
        .question = "40.  一头牛带着青蛙去市场买东西，它们买了什么？",
        .options = {"瓜子", "西瓜", "冬瓜", "木瓜"},
        .rightTag = 4,
        .explanation = "牛只会：“眸“ 青蛙就“呱”，只能买到木瓜了，坑了没有",
    });
}
