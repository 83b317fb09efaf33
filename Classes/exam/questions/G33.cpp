/*
 * Sets a four-option question with a picture of a leg, and answers the right choice with a short
 * scene instead of an explanation. The leg is removed, the reveal starts, a five-frame animation
 * plays above it, and a finger with a line of text follows when the last frame is done.
 */
#include "Classes/exam/questions/G33.h"

#include "engine/graphics/Assets.h"

namespace {

constexpr int kOptionMenuTag = 5;
constexpr int kBirdLegTag = 6;
/// Above the answer panel and its OK button.
constexpr int kRetortZ = 1003;
constexpr int kFrameCount = 5;
constexpr Seconds kFrameTime = 1.0f / 6;

}  // namespace

bool G33::initWithGame() {
    build({
        .question = "33.  下面这只鸟腿是属于什么鸟的？",
        .options = {"麻雀", "孔雀", "...", "凤凰"},
        .rightTag = 3,
        .explanation = "",
        .column = {.offset = 300, .captionSize = 33},
    });
    optionItems.front()->parent()->setTag(kOptionMenuTag);
    add(makeSprite("birdfoot.png"), {w / 2, h * 0.74f}, 2).setTag(kBirdLegTag);
    return true;
}

void G33::answerRight() {
    childTagged(kBirdLegTag)->removeFromParent();
    reveal();

    std::vector<const engine::Picture*> frames;
    // Frames count from 1 and are padded to two digits: lufoot01.png to lufoot05.png, about 0.83
    // seconds in all.
    for (int number = 1; number <= kFrameCount; ++number) {
        frames.push_back(&engine::assets().picture(formatText("lufoot%02d.png", number)));
    }
    add(makeSprite("lufoot01.png"), {w / 2, h / 2}, kRetortZ)
        .run(act::sequence(
            {act::animate(std::move(frames), kFrameTime), act::call([this] { ShowFinger(); })}));
}

void G33::ShowFinger() {
    add(makeSprite("finger.png"), {w / 2 + 120, h * 0.61f}, kRetortZ);
    add(horizontalSpacingANDverticalSpacing("你特么的看着我的脚，能知道我的名字么？", kGameFont, 28,
                                            0, -5, 230),
        {w / 2 + 40, h * 0.52f}, kRetortZ);
}
