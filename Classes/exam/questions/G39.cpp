/*
 * Fills the four-option form with one question, whose first option is right.
 */
#include "Classes/exam/questions/G39.h"

bool G39::initWithGame() {
    return build({
        .question = "39.  甄朵你这么屌，__知道吗？",
        .options = {"钾銣铯鈁", "你爸", "你妈", "教练"},
        .rightTag = 1,
        .explanation = "锂钠钾铷铯钫，最长的不选，还选什么。",
    });
}
