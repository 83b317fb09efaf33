#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/time/Task.h"

namespace engine {

class Canvas;

/// How one scene gives way to the next. The default is at once.
struct Transition {
    /// One frame of a transition; each scene is drawn by calling it with an offset.
    struct Frame {
        Canvas& canvas;
        Size area;
        float progress;
        std::function<void(Point offset)> drawOld;
        std::function<void(Point offset)> drawNew;
    };

    Seconds duration = 0;
    void (*draw)(const Frame&) = nullptr;

    /// The old scene breaks into tiles that vanish from the bottom-left to the top-right corner.
    static Transition tiledFade(Seconds duration);
    /// The new scene pushes the old one out through the bottom.
    static Transition slideInFromTop(Seconds duration);
};

}  // namespace engine
