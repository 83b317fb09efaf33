// What every screen's class is made with.
#pragma once

#include <memory>

#include "Classes/Prelude.h"

/// The visible area, under the short names that layouts are written in.
class Viewport {
protected:
    [[nodiscard]] Point centre() const { return visibleSize.middle() + visibleOrigin; }

    const Size visibleSize = stage().visibleSize();
    const Point visibleOrigin = engine::Stage::visibleOrigin();
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const float ox = visibleOrigin.x;
    const float oy = visibleOrigin.y;
};

/// Gives a screen its `create`, which builds it with its `init` and answers null if that fails.
template <class Screen>
struct Creatable {
    template <class... Arguments>
    static std::unique_ptr<Screen> create(Arguments... arguments) {
        auto screen = std::make_unique<Screen>();
        return screen->init(arguments...) ? std::move(screen) : nullptr;
    }
};
