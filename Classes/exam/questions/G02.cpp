/*
 * Builds the sum with its leading number left out of the text, and puts a tappable 2 there as the
 * answer.
 */
#include "Classes/exam/questions/G02.h"

bool G02::initWithGame() {
    constexpr float kSize = 86;
    return build({
        .question = "、1 + 1 = ?",
        .questionSize = kSize,
        .indent = 30,
        .target = word("2", kSize),
        .targetPlace = {w / 2 - 240, h - 180},
        .options = {"3", "69", "田", "爷不知道"},
        .explanation = "看这些选项，没发现问题就真的二了。",
        .hint = "点击'2'",
    });
}
