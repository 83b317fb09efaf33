/*
 * Shows a question with four options, and moves on to the next page when a finger is dragged down
 * more than 200 units.
 */
#include "Classes/exam/questions/G25.h"

#include "Classes/Routes.h"

namespace {

constexpr float kSwipeDistance = 200;

}  // namespace

bool G25::initWithGame() {
    initWithBase();
    addQuestion("25.  考试时最应注意什么？");
    addOptions({"时间", "心态", "填写姓名", "？"}, {});
    addPrompt("向下滑动页面，点击老师", optionItems[0]->position() + Point{0, 130});
    listenToTouches(Swallow::no);
    return true;
}

bool G25::touchBegan(Point location) {
    touchStartY = location.y;
    return true;
}

void G25::touchMoved(Point location) {
    // Positive when the finger has moved down, as y grows upwards: from 700 to 480 gives 220,
    // which is enough.
    swipeDistance = touchStartY - location.y;
    if (swipeDistance > kSwipeDistance) {
        isJumpToNext();
    }
    logDebug("%f", swipeDistance);
}

void G25::isJumpToNext() {
    stage().show(routes::after(*this), engine::Transition::slideInFromTop(0.5f));
}
