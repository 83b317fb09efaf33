/*
 * Opens the mixer at the first sound request and caches each loaded file by name, tunes apart from
 * effects. Both start functions go through playable, which opens the device, loads the file once
 * and returns null unless the device is audible. When no real device opens, the dummy driver takes
 * its place, so files are still loaded and checked.
 */
#include "engine/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 46 ms: an effect still belongs to its tap, and a still screen rarely wakes the processor.
constexpr int kBufferFrames = 2048;
constexpr int kEffectsAtOnce = 32;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA would print a page of complaints.
void hushAlsa() {
    // The lookup finds the function only if ALSA is already loaded, so this code needs no link to
    // it.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
    }
}

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        // SDL counts these starts, and a second try picks up the dummy driver hint only if the
        // count is back at zero.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectsAtOnce);
    return true;
}

}  // namespace

SdlAudio::~SdlAudio() {
    // Tunes and effects must be freed while the mixer is still open, so this cannot wait for the
    // members' own destruction.
    tunes_.clear();
    effects_.clear();
    if (device_ == Device::audible || device_ == Device::silent) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::openDevice() {
    hushAlsa();
    if (openMixer()) {
        device_ = Device::audible;
        return;
    }
    logDebug("[engine] no sound device, so the game is silent");
    // The mixer reads files only while it is open, and a damaged one should still be noticed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    device_ = openMixer() ? Device::silent : Device::none;
}

template <class Sound, auto Release, class Load>
Sound* SdlAudio::playable(Library<Sound, Release>& library, const std::string& file, Load load) {
    if (device_ == Device::untried) {
        openDevice();
    }
    // A failed load leaves its empty entry behind, so the file is neither tried nor reported
    // again.
    const auto [entry, isNew] = library.try_emplace(file);
    if (isNew && device_ != Device::none) {
        const std::string path = assets_.pathOf(file);
        entry->second.reset(load(path.c_str()));
        if (!entry->second) {
            logError("the sound %s is missing or damaged", path.c_str());
        }
    }
    return device_ == Device::audible ? entry->second.get() : nullptr;
}

void SdlAudio::startMusic(const std::string& file, Loop loop) {
    stopMusic();
    if (Mix_Music* tune = playable(tunes_, file, Mix_LoadMUS)) {
        // The mixer takes a number of plays here: 1 is once, and -1 repeats for ever.
        Mix_PlayMusic(tune, loop == Loop::yes ? -1 : 1);
    }
}

void SdlAudio::pauseMusic() {
    if (device_ == Device::audible) {
        Mix_PauseMusic();
    }
}

void SdlAudio::stopMusic() {
    if (device_ == Device::audible) {
        Mix_HaltMusic();
    }
}

void SdlAudio::startEffect(const std::string& file) {
    if (Mix_Chunk* effect = playable(effects_, file, Mix_LoadWAV)) {
        // Channel -1 takes any free one; when all 32 are busy, the effect is dropped.
        Mix_PlayChannel(-1, effect, 0);
    }
}

}  // namespace engine
