#pragma once

namespace engine {

/// What the platform tells the game about its life, always on the main thread.
class Application {
public:
    virtual ~Application() = default;

    /// The runtime is up. Returns whether the game can run.
    virtual bool onLaunched() = 0;
    virtual void onEnteredBackground() = 0;
    virtual void onEnteringForeground() = 0;
};

}  // namespace engine
