/*
 * Sets a four-option question; tag 1, the holiday of only three days, is right.
 */
#include "Classes/exam/questions/G23.h"

bool G23::initWithGame() {
    return build({
        .question = "23.  五四运动的导火线是什么?",
        .options = {"五一只放三天假", "一条绳子", "五四又要上课了", "国民身体素质不好,集体去运动"},
        .rightTag = 1,
        .explanation = "说好的黄金周呢？！",
        .column = {.captionSize = 33},
    });
}
