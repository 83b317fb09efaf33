/*
 * Sets a four-option question; E, T, U, F and O leave, so 26 - 5 = 21, tag 2.
 */
#include "Classes/exam/questions/G29.h"

bool G29::initWithGame() {
    return build({
        .question = "7.  有ABCD..26个字母,如果ET走后剩多少个?",
        .options = {"0", "21", "23", "25"},
        .rightTag = 2,
        .explanation = "ET开走了UFO，所以是少了5个",
        .hint = "21",
        .column = {.captionSize = 33},
    });
}
