#pragma once

#include "Classes/ui/Screen.h"

/// Prize day, after the last question, with a button that leads home.
class WinScene final : public Layer, public Creatable<WinScene>, private Viewport {
public:
    enum Tag { kChallenge = 1, kHome = 2 };

    static ScenePtr createScene();
    bool init();
    static void menuBtn(Node& sender);
};
