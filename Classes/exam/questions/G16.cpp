/*
 * Sets a question whose answer is a word placed in the blank of its own text, while the four
 * verses below carry no right tag.
 */
#include "Classes/exam/questions/G16.h"

bool G16::initWithGame() {
    return build({
        .question = "16.  选择正确的答案就           ？",
        .target = word("过关"),
        .targetPlace = {w / 2 + 150, h - 180},
        .targetMenu = TargetMenu::options,
        .options = {"垂死病中惊坐起,笑问客从何处来", "问君能有几多愁,别是一番滋味在心头",
                    "一朝被蛇咬,处处闻啼鸟", "十年生死两茫茫,钱包没钱好彷徨"},
        .explanation = "卧槽，居然被你抓住要点了。",
        .hint = "点击过关",
        .column = {.offset = 130,
                   .step = 150,
                   .captionSize = 33,
                   .look = {"anniu_big_01.png", "anniu_big_02.png"}},
    });
}

void G16::captionOption(MenuItem& option, const char* caption, const OptionColumn& column) {
    constexpr int kOneLineOption = 3;
    // Captions wrap at 400. The third verse has eleven characters, at most 11 * 33 = 363, and
    // stays on one line; the others need two and start 27 higher.
    const float lift = option.tag() == kOneLineOption ? 0 : 27;
    Label& verse = option.add(
        horizontalSpacingANDverticalSpacing(caption, kGameFont, column.captionSize, 0, -20, 400),
        option.size().middle() + Point{-180, lift});
    verse.setColor(kBlack);
    // Options have tags 1 to 4, so their captions get 6 to 9 and the two never clash.
    verse.setTag(option.tag() + 5);
}
