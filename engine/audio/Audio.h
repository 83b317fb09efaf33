#pragma once

#include <string>

namespace engine {

enum class Loop : bool { no, yes };

/// Music and effects, by the names of their files. A platform supplies the device's half.
class Audio {
public:
    virtual ~Audio() = default;

    /// Replaces whatever music plays or is paused.
    void playMusic(const std::string& file, Loop loop);
    virtual void pauseMusic() = 0;
    virtual void stopMusic() = 0;
    /// Effects overlap.
    void playEffect(const std::string& file);

private:
    virtual void startMusic(const std::string& file, Loop loop) = 0;
    virtual void startEffect(const std::string& file) = 0;
};

Audio& audio();

}  // namespace engine
