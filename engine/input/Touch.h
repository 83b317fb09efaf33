// Touch input: one finger at a time, offered first to what is drawn on top.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct Touch {
    Point location;
    /// Set when a touch ends without the finger being lifted, as when the window loses the focus.
    bool interrupted = false;
};

struct TouchListener {
    /// Returns whether the listener claims the touch, and so hears it move and end.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// Whether a claimed touch is kept from the listeners below.
    bool swallows = false;
};

/// Follows one touch. Listeners are held weakly: one that is removed hears no more of it.
class TouchDispatcher {
public:
    using Listeners = std::vector<std::weak_ptr<const TouchListener>>;

    void begin(Point location, const Listeners& topmostFirst);
    void move(Point location);
    void end(Point location);
    /// Ends the touch, if there is one, where it last was.
    void interrupt();
    /// Forgets the touch without a word to its listeners.
    void drop();

private:
    void finish(const Touch& touch);

    Listeners followers_;
    Point lastLocation_;
};

}  // namespace engine
