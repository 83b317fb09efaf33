/*
 * Supplies a pun question to the four-option base, with the third answer right.
 */
#include "Classes/exam/questions/G37.h"

bool G37::initWithGame() {
    return build({
        .question = "37.  都教授和叫兽为什么不能在一起？",
        .options = {"因为都教授回星星去了", "因为没有攻", "因为受受不亲", "因为他们会打起来"},
        .rightTag = 3,
        .explanation = "授受不亲啊，还是找只攻吧。",
    });
}
