/*
 * Sets a four-option question; the numbers are a distraction, and tag 1, which does no sum, is
 * right.
 */
#include "Classes/exam/questions/G22.h"

bool G22::initWithGame() {
    return build({
        .question = "4.  教室里有25张桌子、20条凳子，请问老师几岁?",
        .options = {"尼玛,你算给我看看", "25+20=45岁", "25-20=5岁", "卧槽"},
        .rightTag = 1,
        .explanation = "卧槽，这还真没关系，不知是哪位老湿出的。",
        .column = {.captionSize = 33},
    });
}
