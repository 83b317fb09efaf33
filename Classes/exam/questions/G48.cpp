/*
 * Builds a picture question with four answers and a plug that can be dragged. Once the plug has
 * been pulled far enough from the first touch, the water fades, the answers are disabled and a
 * timer reveals the solution.
 */
#include "Classes/exam/questions/G48.h"

#include "Classes/ui/Boxes.h"

namespace {

constexpr int kPlugTag = 5;
constexpr int kOptionsTag = 90;
constexpr Size kPlugBox{44, 40};
constexpr Point kPullDistance{29, 29};
constexpr Seconds kDrainTime = 1;
/// Longer than the drain, to leave a look at the two on dry ground.
constexpr Seconds kRevealDelay = 2;

}  // namespace

bool G48::initWithGame() {
    initWithBase();
    addQuestion("48.  问：老婆跟你老妈掉下水了你会先救哪个？");

    // The whole picture is placed from this point, so changing it shifts every part together.
    const Point pool = questionOrigin() + Point{250, -220};
    water = &add(makeSprite("shui.png"), pool, 1);
    add(makeSprite("qi.png"), pool + Point{-110, 100}).setScale(0.7f);
    add(makeSprite("mu.png"), pool + Point{100, 100}).setScale(0.7f);
    Sprite& plug = add(makeSprite("saizi.png"), pool + Point{230, -50}, 1);
    plug.setTag(kPlugTag);

    addExplanation("做出选择的时候千万不要跟老婆在一起啊！出了意外概不负责。");
    addPrompt("拿开塞子", plug.position());
    addOptions({"救老婆", "救妈妈", "跳下去一起死", "离开"}, {.offset = 350}).setTag(kOptionsTag);
    listenToTouches(Swallow::yes);
    scheduleZoom();
    return true;
}

bool G48::touchBegan(Point location) {
    Node& plug = *childTagged(kPlugTag);
    drag.begin(location, plug, fixedBox(plug, kPlugBox));
    return true;
}

void G48::touchMoved(Point location) {
    // The answered test comes first, so after an answer the plug no longer even moves.
    if (answered != 0 || !drag.follow(location)) {
        return;
    }
    const Travel pull = drag.fromFirstTouch(location);
    pull.log();
    if (pull.exceeds(kPullDistance)) {
        drain();
    }
}

void G48::drain() {
    water->run(act::fadeOut(kDrainTime));
    // With the options off, none of them can be tapped in the two seconds before the reveal.
    childTagged<Menu>(kOptionsTag)->setEnabled(false);
    timers().once("isdisplay", kRevealDelay, [this](Seconds elapsed) { isdisplay(elapsed); });
}

void G48::isdisplay(Seconds /*elapsed*/) {
    reveal();
}
