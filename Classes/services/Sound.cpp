/*
 * Checks the stored sound setting afresh at each request and drops the request when sound is off;
 * nothing here stops music already playing.
 */
#include "Classes/services/Sound.h"

#include "Classes/services/Keys.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Store.h"

namespace sound {

bool isOn() {
    return engine::store().getBool(key::kSound);
}

void playMusic(const std::string& file) {
    if (isOn()) {
        engine::audio().playMusic(file, engine::Loop::yes);
    }
}

void playEffect(const std::string& file) {
    if (isOn()) {
        engine::audio().playEffect(file);
    }
}

}  // namespace sound
