/*
 * Fills the four-option form with a question numbered 9, whose second animal is right.
 */
#include "Classes/exam/questions/G47.h"

bool G47::initWithGame() {
    return build({
        .question = "9.  上课老师抽查背课文,小猪,小狗,小猫都举手了,老师会叫谁？",
        .options = {"小猪", "小狗", "小猫", "小鸡"},
        .rightTag = 2,
        .explanation = "旺旺先（仙）背（贝），你今天吃了吗？",
    });
}
