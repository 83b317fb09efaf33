#pragma once

#include <map>

#include "Classes/Prelude.h"

/// How far a finger has come, along each axis.
struct Travel {
    float x;
    float y;

    /// Whether it is beyond the limit on either axis, in either direction.
    [[nodiscard]] bool exceeds(Point limit) const;
    void log() const;
};

/// Carries a node along with the finger. The first move keeps the place where the node was taken;
/// from the second on, its centre is under the finger. When to let go is each question's choice.
class Drag {
public:
    enum class Precision { wholeUnits, exact };

    explicit Drag(Precision precision) : precision(precision) {}

    /// A touch has begun: grabs `node` if the touch is inside `grabBox`, and returns whether it is.
    /// A miss leaves an earlier grab in place.
    bool begin(Point touch, Node& node, const Rect& grabBox);
    /// Moves the grabbed node, and returns whether there is one.
    bool follow(Point touch);
    /// The same, keeping the node's height.
    bool followSideways(Point touch);
    void release() { grabbed = nullptr; }
    /// Puts the grabbed node back where it lay before it was first taken.
    void sendHome() { grabbed->setPosition(homes.at(grabbed)); }

    [[nodiscard]] Node* grabbedNode() const { return grabbed; }
    /// How far the finger is from the question's very first touch, wherever that was.
    [[nodiscard]] Travel fromFirstTouch(Point touch) const {
        return {touch.x - firstX, touch.y - firstY};
    }

private:
    void remember(Point point);

    Precision precision;
    Node* grabbed = nullptr;
    std::map<const Node*, Point> homes;
    float lastX = 0;
    float lastY = 0;
    float firstX = 0;
    float firstY = 0;
    bool firstTouchTaken = false;
};
