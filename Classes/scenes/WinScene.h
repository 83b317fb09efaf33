#pragma once

#include "Classes/ui/Screen.h"

class WinScene final : public Layer, public Creatable<WinScene>, private Viewport {
public:
    static ScenePtr createScene();
    bool init();
};
