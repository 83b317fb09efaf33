#pragma once

#include "Classes/ui/Screen.h"
#include "engine/runtime/Notifications.h"

/// The first screen of every launch: the teacher raps on a sleeper's desk until the game is
/// configured.
class LoadingScene final : public Layer, public Creatable<LoadingScene>, private Viewport {
public:
    static ScenePtr createScene();
    bool init();

private:
    void advanceDots();
    void jumpToGame();

    Label* loadingLabel = nullptr;
    std::size_t tick = 0;
    engine::Notifications::Subscription jumpSubscription;
};
