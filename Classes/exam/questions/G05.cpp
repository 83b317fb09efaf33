/*
 * Covers the answer with a draggable note in the gap of the question text, above four options that
 * are all wrong.
 */
#include "Classes/exam/questions/G05.h"

G05::G05() : Question({.grabSize = {96, 58}, .uncoverDistance = {40, 40}}) {}

bool G05::initWithGame() {
    initWithBase();
    addQuestion(
        "20.  有一天,小明在地下库房里发现一个盒子。盒子上有一张纸写着“                  ”,"
        "当小明拿开之后又发现了一张纸,上面写着什么呢?");
    addExplanation("真是机智的孩子啊。");
    // The tag on this menu lets acceptTarget find and disable the options.
    addOptions({"你将会成为海贼王的男人!", "今天是你的末日!", "生活日快乐啊,孩子!", "什么都没有"},
               {.offset = 300, .captionWidth = 440})
        .setTag(kDecoyMenuTag);

    auto note = makeSprite("zhe.png");
    note->setScale(0.8f);
    note->setTag(110);
    addCaption(*note, "拿开", 40);
    const Point gap{w / 2 - 60, 0.75f * h};
    addCoveredTarget(add(makeMenu(), 1), "过关", 5, gap, std::move(note));
    addPrompt("移动'拿开',再点击'过关'", gap);
    return true;
}

void G05::touchMoved(Point location) {
    // Stops the note from moving and uncovering the answer once the question is solved or while
    // the hit picture plays.
    if (acceptsAnswer()) {
        UncoverAndTap::touchMoved(location);
    }
}
