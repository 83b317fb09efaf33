/*
 * Sets a question whose answer is the word WHAT, placed in the blank that opens the sentence; no
 * option has a right tag.
 */
#include "Classes/exam/questions/G17.h"

bool G17::initWithGame() {
    return build({
        .question = "30.               is the 最珍贵的.",
        .target = word("WHAT"),
        .targetPlace = {w / 2 - 180, h - 180},
        .targetMenu = TargetMenu::options,
        .options = {"红萝卜!", "黄蜂!", "法郎士!", "癌症!"},
        .explanation = "标点符号可以看出问题的所在。",
        .hint = "点击what",
    });
}
