#pragma once

#include "Classes/Prelude.h"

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

    [[nodiscard]] Node* grabbedNode() const { return grabbed; }
    /// How far the finger is from the question's very first touch, wherever that was.
    [[nodiscard]] Point fromFirstTouch(Point touch) const { return touch - Point{firstX, firstY}; }

private:
    void remember(Point point);

    Precision precision;
    Node* grabbed = nullptr;
    float lastX = 0;
    float lastY = 0;
    float firstX = 0;
    float firstY = 0;
    bool firstTouchTaken = false;
};
