/*
 * Hides the answer under a cover that follows the finger, shows it once the finger has gone far
 * enough, and accepts a tap only on that item.
 */
#include "Classes/exam/UncoverAndTap.h"

#include "Classes/ui/Boxes.h"

void UncoverAndTap::addCoveredTarget(Menu& menu, const char* text, int tag, Point place,
                                     std::unique_ptr<Sprite> picture) {
    targetItem = &addChoice(menu, makeTextItem(makeText(text, 36)), tag, place);
    targetItem->setVisible(false);
    cover = &add(std::move(picture), place, 2);
    listenToTouches(Swallow::yes);
}

bool UncoverAndTap::touchBegan(Point location) {
    drag.begin(location, *cover, fixedBox(*cover, rules.grabSize));
    return true;
}

void UncoverAndTap::touchMoved(Point location) {
    if (!drag.follow(location)) {
        return;
    }
    const Travel travel = drag.fromFirstTouch(location);
    logTravel(travel);
    // With limits of 40 and 40, a finger 41 units to the left and level with its start already
    // uncovers the answer, and nothing here hides it again.
    if (travel.exceeds(rules.uncoverDistance)) {
        targetItem->setVisible(true);
    }
}

void UncoverAndTap::touchEnded(Point /*location*/) {
    // Once the answer shows, the cover must not hide it again.
    if (!targetItem->isVisible()) {
        keepInReach(drag);
    }
    // Comes last, because keepInReach needs the piece while it is still grabbed.
    drag.release();
}

void UncoverAndTap::choose(Node& sender) {
    if (&sender != targetItem) {
        wrongAnswer();
    } else if (acceptsTarget()) {
        acceptTarget(sender, rules.targetPulse);
    }
}
