/*
 * Sets up four ages as decoys and hides the tappable answer under a piece of tape that has to be
 * dragged aside first.
 */
#include "Classes/exam/questions/G46.h"

#include <cmath>

G46::G46()
    : Question(
          {.grabSize = {506, 49}, .uncoverDistance = {110, 60}, .targetPulse = {.first = 0.1f}}) {}

bool G46::initWithGame() {
    initWithBase();
    addQuestion("46.  制作人今年多少岁了？");
    addExplanation("年龄这么隐私的问题，怎么会告诉你啊");
    Menu& menu = addOptions({"18", "28", "48", "58"}, {.step = 120});
    menu.setTag(kDecoyMenuTag);

    auto tape = makeSprite("bao.png");
    tape->setTag(5);
    // Half the 120 step below 28, so midway to 48.
    const Point gap = optionItems[1]->position() - Point{0, 60};
    addCoveredTarget(menu, "这道题我承包了！", 6, gap, std::move(tape));
    addPrompt("移动28与38之间的空位，再选择显示的字体", gap);
    return true;
}

// Drops the signs, so pulls to either side log alike.
void G46::logTravel(Travel travel) const {
    Travel{std::abs(travel.x), std::abs(travel.y)}.log();
}
