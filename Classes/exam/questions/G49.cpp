/*
 * Offers two ways to answer: tapping a runner or dragging the flag. Either runner is a wrong
 * answer and costs a life after its pulse, while the flag wins if it is let go over one of two
 * zones and costs a life elsewhere. Both failures end in isDisplay, which also switches the
 * runners back on.
 */
#include "Classes/exam/questions/G49.h"

#include "Classes/ui/Boxes.h"

namespace {

constexpr int kFlagTag = 10;
constexpr int kRunnerOneTag = 31;
constexpr int kRunnerTwoTag = 32;
constexpr int kRunnerMenuTag = 34;

}  // namespace

bool G49::initWithGame() {
    initWithBase();
    addQuestion("49.  ");

    add(makeSprite("paodao.png"), {w / 2, h / 2}, 1);
    runnerMenu = &add(makeMenu(), 2);
    runnerMenu->setTag(kRunnerMenuTag);
    runnerOne = &addRunner("pao1.png", kRunnerOneTag, {w / 2, 0.4f * h});
    runnerTwo = &addRunner("pao2.png", kRunnerTwoTag, {w / 2 + 170, 0.65f * h});
    Sprite& flag = add(makeSprite("flag.png"), {w / 2 + 20, 0.7f * h}, 2);
    flag.setTag(kFlagTag);
    add(makeSprite("hua.png"), {w / 2, h / 2}, 3);

    addExplanation("像疯一样的孩子冲向终点吧！");
    addPrompt("移动旗子到说话的人前面去", flag.position());

    // Needs runnerOne in place, as the front zone is measured from its box: a runner 100 high
    // gives a zone 20 high, 100 / 2 - 30.
    const Rect asker = ownBox(*runnerOne);
    frontZone = {asker.right() + 20, asker.y, asker.width, asker.height / 2 - 30};
    farZone = {w / 2 + 220, 0.4f * h, 30, 200};
    listenToTouches(Swallow::no);
    return true;
}

MenuItem& G49::addRunner(const char* picture, int tag, Point position) {
    return runnerMenu->add(makeButton({picture, picture}, tag, answerCallback()), position);
}

bool G49::touchBegan(Point location) {
    Node& flag = *childTagged(kFlagTag);
    drag.release();
    return drag.begin(location, flag, flag.boundingBox());
}

void G49::touchMoved(Point location) {
    drag.follow(location);
}

void G49::touchEnded(Point /*location*/) {
    // Any overlap of the flag's box with a zone counts, wherever the finger is.
    const Rect flag = ownBox(*childTagged(kFlagTag));
    if (flag.intersects(frontZone)) {
        if (acceptsAnswer()) {
            stopListening();
            reveal();
        }
    } else if (flag.intersects(farZone)) {
        revealIfAccepted();
    } else {
        isDisplay(0);
    }
    keepInReach(drag);
}

void G49::choose(Node& runner) {
    // Shuts the runners during the pulse, so a quick second tap costs no further life.
    runnerMenu->setEnabled(false);
    runner.run(pulse());
    timers().once("isDisplay", kPulseTime, [this](Seconds elapsed) { isDisplay(elapsed); });
}

void G49::isDisplay(Seconds /*elapsed*/) {
    loseLife();
    runnerMenu->setEnabled(true);
}
