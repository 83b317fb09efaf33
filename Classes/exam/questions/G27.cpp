/*
 * Sets a four-option question; the goods at 15 and the change of 35 make 50, tag 3.
 */
#include "Classes/exam/questions/G27.h"

bool G27::initWithGame() {
    return build({
        .question =
            "27.  "
            "小明去买电扇15元,给老板50元。老板找回35元,后面老板发现50元是假币!请问,老板损失多少钱?",
        .options = {"15", "35", "50", "90"},
        .rightTag = 3,
        .explanation = "就是15+35的题目，不用想多了。",
        .column = {.captionSize = 33},
    });
}
