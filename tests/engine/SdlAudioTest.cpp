/*
 * Plays music and effects through SdlAudio on SDL's dummy driver and asks SDL_mixer what is
 * playing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/sdl/SdlAudio.h"
#include "tests/support/Rig.h"

namespace {

TEST(SdlAudio, MusicReplacesPausedMusicAndEffectsOverlap) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    engine::SdlAudio audio(builtAssets());
    audio.playMusic("MainBg.mp3", engine::Loop::yes);
    audio.pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.playMusic("AnswerBg.mp3", engine::Loop::yes);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    audio.stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());

    for (int i = 0; i < 10; ++i) {
        audio.playEffect("bomb.mp3");
    }
    // Counts all channels; SDL_mixer starts with only 8, so ten effects at once need more.
    EXPECT_EQ(Mix_Playing(-1), 10);
}

}  // namespace
