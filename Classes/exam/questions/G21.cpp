/*
 * Sets a four-option question; tag 4, not wanting to meet him yet, is right.
 */
#include "Classes/exam/questions/G21.h"

bool G21::initWithGame() {
    return build({
        .question = "21.  如果你见到了瓦图克,你最想告诉他什么?",
        .options = {"我要跟你好好学习", "我们交个朋友吧", "送我台苹果吧", "我暂时还不想见到他"},
        .rightTag = 4,
        .explanation = "好死不如赖活着。",
    });
}
