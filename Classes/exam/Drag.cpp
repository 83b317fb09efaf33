/*
 * Moves a grabbed node along with a touch and remembers where each node was first picked up.
 */
#include "Classes/exam/Drag.h"

#include <cmath>

// One axis beyond its limit is enough, in either direction; a travel equal to the limit does not
// count.
bool Travel::exceeds(Point limit) const {
    return std::abs(x) > limit.x || std::abs(y) > limit.y;
}

void Travel::log() const {
    logDebug("x--->%f", x);
    logDebug("y--->%f", y);
}

bool Drag::begin(Point touch, Node& node, const Rect& grabBox) {
    remember(touch);
    if (!firstTouchTaken) {
        firstX = lastX;
        firstY = lastY;
        firstTouchTaken = true;
    }
    const bool hit = grabBox.contains(touch);
    if (hit) {
        grabbed = &node;
        // Keeps the first position, however often the node is grabbed again.
        homes.try_emplace(grabbed, node.position());
    }
    return hit;
}

bool Drag::follow(Point touch) {
    if (grabbed == nullptr) {
        return false;
    }
    grabbed->setPosition(grabbed->position() + (touch - Point{lastX, lastY}));
    // Stores the node's place, not the touch, so later moves are measured from the node.
    remember(grabbed->position());
    return true;
}

bool Drag::followSideways(Point touch) {
    // Passing the remembered height makes the vertical step zero.
    return follow({touch.x, lastY});
}

// Unless exact, fractions are cut towards zero: 12.7 becomes 12.
void Drag::remember(Point point) {
    const bool exact = precision == Precision::exact;
    lastX = exact ? point.x : std::trunc(point.x);
    lastY = exact ? point.y : std::trunc(point.y);
}
