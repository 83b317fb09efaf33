/*
 * Sets a four-option riddle: 一人 has 1 + 2 = 3 strokes, 四人 has 5 + 2 = 7, so tag 1.
 */
#include "Classes/exam/questions/G31.h"

bool G31::initWithGame() {
    return build({
        .question =
            "31.  一人有3个,二人有4个,三人有5个,四人有7个,五人呢反而有6个,问这是什么东西啊?",
        .options = {"笔画", "文字", "数字", "以上都不对"},
        .rightTag = 1,
        .explanation = "这题你都会了，报考蓝翔、新东方不再是梦想！",
        .column = {.captionSize = 33},
    });
}
