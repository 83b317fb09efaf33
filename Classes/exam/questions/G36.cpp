/*
 * Supplies question 36 to the four-option base, with the second option right.
 */
#include "Classes/exam/questions/G36.h"

bool G36::initWithGame() {
    return build({
        .question = "36.  大学生最容易得什么病？",
        .options = {"颈椎病", "白血病", "蛇精病", "相思病"},
        .rightTag = 2,
        .explanation = "小心得了白学病咯，白学白学，青春啊。",
    });
}
