/*
 * Fills the four-option form with one question, whose third name is right.
 */
#include "Classes/exam/questions/G38.h"

bool G38::initWithGame() {
    return build({
        .question = "38.  说世界上谁的手机号最多？",
        .options = {"陈小姐", "秦小姐", "包小姐", "多小姐"},
        .rightTag = 3,
        .explanation = "包小姐，你也想包小姐吗？到街上找找电话号码吧。",
    });
}
