#include "Classes/exam/UncoverAndTap.h"

#include <cmath>

#include "Classes/ui/Boxes.h"

void UncoverAndTap::addCoveredTarget(Menu& menu, const char* text, int tag, Point place,
                                     std::unique_ptr<Sprite> picture) {
    targetItem = &menu.add(makeTextItem(makeText(text, 36), answerCallback()), place);
    targetItem->setTag(tag);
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
    const Point travel = drag.fromFirstTouch(location);
    logTravel(travel);
    if (std::abs(travel.x) > rules.uncoverDistance.x ||
        std::abs(travel.y) > rules.uncoverDistance.y) {
        targetItem->setVisible(true);
    }
}

void UncoverAndTap::touchEnded(Point /*location*/) {
    drag.release();
}

void UncoverAndTap::choose(Node& sender) {
    if (&sender != targetItem) {
        wrongAnswer();
    } else if (acceptsTarget()) {
        acceptTarget(sender, rules.targetPulse);
    }
}

void UncoverAndTap::logTravel(Point travel) const {
    logDebug("x--->%f", travel.x);
    logDebug("y--->%f", travel.y);
}
