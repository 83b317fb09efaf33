#include "Classes/exam/questions/G45.h"

#include "Classes/ui/Boxes.h"

namespace {

/// From the centre of the head's picture.
constexpr Point kSocket{-120, 118};
constexpr Size kDotReach{36, 36};

}  // namespace

bool G45::initWithGame() {
    initWithBase();
    addWhitePage();
    addQuestion("45   我怎样才可以像正常人一样？");
    head = &add(makeSprite("yan.png"), questionOrigin() + Point{250, -220}, 1);
    head->setTag(6);
    dot = &add(makeText(".", 36), questionOrigin() + Point{30, -7}, 1);
    dot->setTag(5);
    addExplanation("美工又偷懒了");
    addPrompt("移动标题点到那个独眼人头那里", dot->position() + Point{80, 0});
    addOptions({"挖了他眼睛", "把这只眼也不要了", "向左走", "向右走"}, {.offset = 350});
    listenToTouches(Swallow::yes);
    return true;
}

bool G45::touchBegan(Point location) {
    // Never released: once taken, the tiny dot follows any later drag.
    drag.begin(location, *dot, doubledBox(*dot));
    return true;
}

void G45::touchMoved(Point location) {
    // Judged before the dot moves, so its arrival is noticed one move late.
    const Point socket = head->position() + kSocket;
    const bool overSocket = fixedBox(*dot, kDotReach).intersects({socket.x, socket.y, 5, 5});
    if (drag.follow(location) && overSocket) {
        stopListening();
        dot->setPosition({w / 2 - 120, 0.75f * h + 10});
        reveal();
    }
}
