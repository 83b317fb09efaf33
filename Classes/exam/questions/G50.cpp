/*
 * Lets the cross from the lives display be dragged into a noughts-and-crosses grid. Lifting the
 * finger in the drop zone snaps the cross in and stops the time; if an answer is still accepted,
 * the winning line appears and the reveal follows shortly after.
 */
#include "Classes/exam/questions/G50.h"

#include "Classes/ui/Boxes.h"
#include "engine/audio/Audio.h"

bool G50::initWithGame() {
    initWithBase();
    addBomb();
    addQuestion("WIN!", 120).setPosition({w / 2 - 60, 0.8f * h});
    grid = &add(makeSprite("jing.png"), {w / 2, h / 2}, 1);
    listenToTouches(Swallow::no);
    addExplanation("谁说X就不能赢了！？");
    addPrompt("移动叉叉到第三行空格", cross().position() + Point{30, 0});
    return true;
}

// Only the kOkTag sender pauses the music, and does so before the base class handles the tap.
void G50::isCorrenct(Node& sender) {
    if (sender.tag() == kOkTag) {
        engine::audio().pauseMusic();
    }
    Level::isCorrenct(sender);
}

void G50::skipLevel(Node* sender) {
    engine::audio().pauseMusic();
    Level::skipLevel(sender);
}

bool G50::touchBegan(Point location) {
    drag.release();
    return drag.begin(location, cross(), ownBox(cross()));
}

void G50::touchMoved(Point location) {
    drag.follow(location);
}

void G50::touchEnded(Point location) {
    // The finger decides, not the cross's box, so a cross held by its edge can overlap the cell
    // and still miss.
    if (!dropZone.contains(location)) {
        keepInReach(drag);
        return;
    }
    cross().setPosition({w / 2, 0.4f * h - 30});
    stopTime();
    if (acceptsAnswer()) {
        add(makeSprite("hengxian.png"), {w / 2, h / 2 - 150}, 6);
        // On the grid's clock: a second drop stops the level's own, and would put the reveal off.
        grid->timers().once("isdisplay", 0.3f, [this](Seconds elapsed) { isdisplay(elapsed); });
    }
}
