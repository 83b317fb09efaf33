#pragma once

#include "Classes/ui/Screen.h"

class MenuScene final : public Scene, public Creatable<MenuScene>, private Viewport {
public:
    bool init();
};
