/*
 * Sets a four-option question; tags count from 1, so 3 is "3".
 */
#include "Classes/exam/questions/G10.h"

bool G10::initWithGame() {
    return build({
        .question = "10.  阿拉丁的哥哥有几个?",
        .options = {"1", "2", "3", "4"},
        .rightTag = 3,
        .explanation = "阿拉丁的哥哥是阿拉甲、阿拉乙、阿拉丙。",
    });
}
