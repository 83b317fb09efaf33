#pragma once

#include "Classes/ui/Screen.h"
#include "engine/runtime/Notifications.h"

class LoadingScene final : public Layer, public Creatable<LoadingScene>, private Viewport {
public:
    static ScenePtr createScene();
    bool init();

private:
    engine::Notifications::Subscription jump;
};
