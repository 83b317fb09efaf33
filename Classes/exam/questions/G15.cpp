/*
 * Sets a four-option question; tag 4, the background music, is right.
 */
#include "Classes/exam/questions/G15.h"

bool G15::initWithGame() {
    return build({
        .question = "15.  武林高手是凭什么识别杀气的?",
        .options = {"对手排场", "天气状态", "人品", "背景音乐"},
        .rightTag = 4,
        .explanation = "听到危险的声音还不跑吗？",
    });
}
