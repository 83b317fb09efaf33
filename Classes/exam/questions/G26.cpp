/*
 * Offers four options that are all decoys, while the answer is the fish in the beach picture. A
 * touch on the fish is accepted as the target, and isDisplay then decides whether that leads to
 * the reveal. Touches elsewhere are not claimed.
 */
#include "Classes/exam/questions/G26.h"

#include "Classes/ui/Boxes.h"

bool G26::initWithGame() {
    initWithBase();
    addQuestion("26.  如果你流落荒岛，请选择一样东西吃。。。");
    add(makeSprite("beach.png"), {w / 2, 0.64f * h}, 1);
    fish = &add(makeSprite("fish.png"), {w / 2 + 110, 0.75f * h}, 2);
    fish->setTag(10);
    addExplanation("有鱼不吃，吃翔，就真罪过了。");
    addPrompt("点击那条鱼", fish->position());
    addOptions({"屎味的面包", "面包味的屎", "面包状的屎", "还有的挑吗？直接吃屎得了"},
               {.offset = 430, .step = 80, .captionSize = 33})
        .setTag(kDecoyMenuTag);
    listenToTouches(Swallow::no);
    return true;
}

// Adds only logging; Level does the judging, so that call has to stay.
void G26::isCorrenct(Node& sender) {
    logDebug("numcount--->%d", answered);
    logDebug("target--->%d", sender.tag());
    Level::isCorrenct(sender);
}

bool G26::touchBegan(Point location) {
    const bool caught = answered == 0 && ownBox(*fish).contains(location);
    if (caught) {
        acceptTarget(*fish, {.first = 0.1f});
    }
    return caught;
}

void G26::isDisplay(Seconds /*elapsed*/) {
    // While the hit picture plays the fish gets away, and has to be tapped again.
    revealIfAccepted();
}
