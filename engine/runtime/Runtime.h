#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/graphics/Assets.h"
#include "engine/java/Java.h"
#include "engine/network/Network.h"
#include "engine/runtime/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Store.h"

namespace engine {

/// The outside world, as a host or a test supplies it. All of it outlives the runtime.
struct Platform {
    Assets& assets;
    Audio& audio;
    Java& java;
    Network& network;
    SaveFile& saveFile;
};

/// The running engine. There is one at a time; while it lives, `stage()`, `store()`, `audio()` and
/// their like answer with its parts. All of them are for the main thread only.
class Runtime {
public:
    explicit Runtime(const Platform& platform);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

private:
    friend Assets& assets();
    friend Audio& audio();
    friend Java& java();
    friend Network& network();
    friend Notifications& notifications();
    friend Stage& stage();
    friend Store& store();

    Platform platform_;
    Store store_;
    Notifications notifications_;
    Stage stage_;
};

}  // namespace engine
