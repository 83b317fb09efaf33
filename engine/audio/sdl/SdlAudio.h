#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/base/Handle.h"
#include "engine/graphics/Assets.h"

namespace engine {

/// Plays on the system's sound device, which is opened for the first sound so that it does not
/// delay the first frame. Without a device it is silent. A missing or damaged file is reported
/// once.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(const Assets& assets) : assets_(assets) {}
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void pauseMusic() override;
    void stopMusic() override;

private:
    enum class Device { untried, audible, silent, none };

    template <class Sound, auto Release>
    using Library = std::map<std::string, Handle<Sound, Release>>;

    void startMusic(const std::string& file, Loop loop) override;
    void startEffect(const std::string& file) override;
    void openDevice();
    /// Null if the sound cannot be heard.
    template <class Sound, auto Release, class Load>
    Sound* playable(Library<Sound, Release>& library, const std::string& file, Load load);

    const Assets& assets_;
    Device device_ = Device::untried;
    Library<Mix_Music, Mix_FreeMusic> tunes_;
    Library<Mix_Chunk, Mix_FreeChunk> effects_;
};

}  // namespace engine
