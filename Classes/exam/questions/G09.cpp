/*
 * Sets up the couplet puzzle: the answer's fourteen characters go in rows of seven, one half to a
 * row, and come from only six keys, so keys have to be used more than once.
 */
#include "Classes/exam/questions/G09.h"

bool G09::initWithGame() {
    return build({
        .question = "47.  要求用一下文字组成一句会问倒顺的诗句(就是前后倒过来念都一样."
                    "请认真答题,只有一次机会,填了第一个字就没后悔药吃了)",
        .answer = "处处红花红处处重重绿树绿重重",
        .slotPicture = "jian2.png",
        .slotGrid = {.first = {w / 2 - 250, h - 490}, .pitch = {80, 70}, .columns = 7},
        .keys = "重树处红花绿",
        .keyLook = kCharacterKey,
        .keyGrid = {.first = {w / 2 - 250, h - 660}, .pitch = {95, 0}, .columns = 6},
        .controlsY = h / 2 - 200,
        .explanation = "能过这题，想必你是精通文学嘛。",
        .hint = "处处红花红处处,重重绿树绿重重",
        .hintTag = 3,
    });
}

// Only logs the running count; the picked text plays no part here.
void G09::onPicked(const std::string& /*text*/) {
    logDebug("counts--->%d", static_cast<int>(pickCount));
}
