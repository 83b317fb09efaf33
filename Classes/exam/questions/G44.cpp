/*
 * Lets the player drag two bars into the middle of a control row, where they snap into a pause
 * sign that must then be tapped. touchBegan picks up a bar, touchMoved carries it, and touchEnded
 * fixes it if it has reached the zone. The list of controls holds the progress: a fixed bar leaves
 * it, and once no bar is left the zone accepts the winning tap. Touching a decoy costs a life.
 */
#include "Classes/exam/questions/G44.h"

#include <algorithm>

#include "Classes/ui/Boxes.h"

namespace {

constexpr int kLeftBarTag = 10;
constexpr int kRightBarTag = 20;
constexpr int kMuteTag = 30;
constexpr int kLeftArrowTag = 40;
constexpr int kRightArrowTag = 50;

// Works by tag order: the bars have 10 and 20, the decoys 30 to 50, so a new decoy needs a tag
// above 20.
bool isBar(const Sprite* control) {
    return control->tag() <= kRightBarTag;
}

/// Three times as wide as the picture: a bar is thinner than a finger.
Rect grabBox(const Node& control) {
    return Rect::around(control.position(), {3 * control.size().width, control.size().height});
}

}  // namespace

bool G44::initWithGame() {
    initWithBase();
    addWhitePage();
    add(makeSprite("music_bg.png"), centre());
    addExplanation("暂停按钮都弄得出来，你已经无敌了。");
    addQuestion("44.  怎么才能停下来？");

    Sprite& mute = addControl("sound_off.png", kMuteTag, -235);
    Sprite& leftBar = addControl("shu.png", kLeftBarTag, -135);
    Sprite& rightBar = addControl("shu.png", kRightBarTag, 125);
    addPrompt("移动左右两条竖线到中间组成一个暂停，再点击暂停", leftBar.position() + Point{150, 0});
    Sprite& leftArrow = addControl("next.png", kLeftArrowTag, -110);
    Sprite& rightArrow = addControl("next.png", kRightArrowTag, 100);
    rightArrow.setMirrored(true);
    // The bars come first, as their boxes overlap the arrows'.
    controls = {&leftBar, &rightBar, &mute, &leftArrow, &rightArrow};

    listenToTouches(Swallow::no);
    return true;
}

Sprite& G44::addControl(const char* picture, int tag, float fromMiddle) {
    Sprite& control = add(makeSprite(picture), onControlRow(fromMiddle), 2);
    control.setTag(tag);
    return control;
}

Point G44::onControlRow(float fromMiddle) const {
    return {w / 2 + fromMiddle, 0.34f * h};
}

bool G44::touchBegan(Point location) {
    drag.release();
    if (std::ranges::none_of(controls, isBar) && pauseZone.contains(location) && acceptsAnswer()) {
        stopListening();
        reveal();
    }
    // Taking hold of a bar ends the search, so a touch where bar and arrow overlap costs no life.
    for (Sprite* control : controls) {
        if (isBar(control)) {
            if (drag.begin(location, *control, grabBox(*control))) {
                return true;
            }
        } else if (grabBox(*control).contains(location)) {
            loseLife();
        }
    }
    return false;
}

void G44::touchMoved(Point location) {
    drag.follow(location);
}

void G44::touchEnded(Point /*location*/) {
    for (auto control = controls.begin(); control != controls.end();) {
        Sprite* picture = *control;
        // A partial overlap is enough. The bar snaps to 25 left or 15 right of the middle, and
        // erase then yields the next control to check.
        if (isBar(picture) && ownBox(*picture).intersects(pauseZone)) {
            picture->setPosition(onControlRow(picture->tag() == kLeftBarTag ? -25 : 15));
            control = controls.erase(control);
        } else {
            ++control;
        }
    }
    keepInReach(drag);
}
