/*
 * Leaves a gap in the question text for the tappable word, and starts the options at 300 instead
 * of the default 220.
 */
#include "Classes/exam/questions/G03.h"

bool G03::initWithGame() {
    return build({
        .question = "8.  有一个头戴安全帽,上面绑着一把扇子,左手拿着电风扇,右手拿着水壶,脚穿溜冰鞋,"
                    "正『             』奕奕的走去医院,请问它要去哪间病院?",
        .target = word("精神"),
        .targetPlace = {w / 2 - 175, h - 327},
        .options = {"玛丽", "男科", "妇科", "同好"},
        .explanation = "看这身装扮，一看就知道精神有点问题了",
        .hint = "点击'精神'",
        .column = {.offset = 300},
    });
}
