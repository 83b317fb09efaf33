#pragma once

#include "Classes/ui/Screen.h"

class GameOver final : public Layer, public Creatable<GameOver>, private Viewport {
public:
    static ScenePtr createScene(int level);
    bool init(int level);
};
