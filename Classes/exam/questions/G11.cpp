/*
 * Sets a four-option question whose right answer, tag 2, is a pun.
 */
#include "Classes/exam/questions/G11.h"

bool G11::initWithGame() {
    return build({
        .question = "11.  哪个国家的兵站得最齐?",
        .options = {"中国", "日本", "美国", "法国"},
        .rightTag = 2,
        .explanation = "听说日本有个明星叫冰（兵）淇（齐）布（不）？",
    });
}
