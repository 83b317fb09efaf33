/*
 * Sets a four-option question; tag 1, the first and shortest rendering, is the right one.
 */
#include "Classes/exam/questions/G14.h"

bool G14::initWithGame() {
    return build({
        .question = "14.  对鹿衡《蜀道难》开篇“噫吁嚱!危乎高哉”一句的翻译,以下最正确的一项是()?",
        .options = {"卧槽，真尼玛高", "莫泥马，要不要这么高", "玛丽隔壁，怎么那么高",
                    "都怪苗晏那丫喊我来爬山"},
        .rightTag = 1,
        .explanation = "卧槽，真尼玛准",
    });
}
