/*
 * Shows a sum whose loose digit can be dragged sideways, and accepts an option only while that
 * digit stands in front of the 5. Then the sum reads 45 / 9 and the option "5", tag 2, is right;
 * before that, even this option counts as wrong.
 */
#include "Classes/exam/questions/G28.h"

#include "Classes/ui/Boxes.h"

namespace {

constexpr float kTextSize = 56;
constexpr int kRightTag = 2;

}  // namespace

bool G28::initWithGame() {
    initWithBase();
    addQuestion("28.    5      /  9 =?", kTextSize);
    digit = &add(makeText("4", kTextSize), {w / 2 - 125, questionOrigin().y}, 1);
    digit->setTag(111);
    addExplanation("苦学一天，你终于可惜出山了，从此以后节操再也挡不住你了。");
    addPrompt("移动4到5的左边，再按选择栏5", digit->position());
    addOptions({"?", "5", "9", "54"}, {.captionSize = 33});
    listenToTouches(Swallow::yes);
    return true;
}

bool G28::touchBegan(Point location) {
    return drag.begin(location, *digit, doubledBox(*digit));
}

void G28::touchMoved(Point location) {
    if (answered != 0 || !drag.followSideways(location)) {
        return;
    }
    const Rect gap{w / 2 - 180, h - 200, 10, 36};
    // Worked out afresh on each move, so dragging the digit out of the gap again undoes the
    // placing.
    digitPlaced = gap.intersects(fixedBox(*digit, {kTextSize, kTextSize}));
    if (digitPlaced) {
        digit->setPosition({gap.x, questionOrigin().y});
    }
}

void G28::touchEnded(Point /*location*/) {
    drag.release();
}

void G28::choose(Node& sender) {
    if (sender.tag() == kRightTag && digitPlaced) {
        revealIfAccepted();
    } else {
        wrongAnswer();
    }
}
