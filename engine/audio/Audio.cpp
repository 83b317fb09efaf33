/*
 * Logs each sound request by file name, then hands it to the virtual function that the platform
 * implements.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"

namespace engine {

void Audio::playMusic(const std::string& file, Loop loop) {
    logDebug("[engine] music %s", file.c_str());
    startMusic(file, loop);
}

void Audio::playEffect(const std::string& file) {
    logDebug("[engine] effect %s", file.c_str());
    startEffect(file);
}

}  // namespace engine
