/*
 * Follows the loading screen on its two courses: into the menu once the configuration is there,
 * and with moving dots and a teacher of two pictures while it is not.
 */
#include <gmock/gmock.h>

#include "Classes/scenes/LoadingScene.h"
#include "Classes/services/Keys.h"
#include "tests/support/Game.h"

using testing::ElementsAre;

TEST(LoadingScene, FadesIntoTheMenuOnceTheGameIsConfigured) {
    Game game;
    game.wait(0.9s);
    EXPECT_FALSE(stage().isInTransition());
    game.wait(0.3s);
    EXPECT_TRUE(stage().isInTransition());

    engine::notifications().post(notice::kJump);  // would start the fade over, if it were heard
    game.wait(1.7s);
    EXPECT_EQ(game.screen(), "LoadingScene");
    // The fade began at most 1.2 s after the start, and the menu takes over between 2.9 s and 3.1
    // s.
    game.wait(0.2s);
    EXPECT_EQ(game.screen(), "MenuScene");
}

TEST(LoadingScene, KeepsThePlayerCompanyWhileNothingComes) {
    Game game;
    game.open<LoadingScene>();
    game.wait(0.1s);
    for (const char* text : {"Loading .", "Loading . .", "Loading . . .", "Loading ."}) {
        EXPECT_THAT(game.texts(), ElementsAre(text));
        for (const char* teacher : {"load_teacher1.png", "load_teacher2.png"}) {
            EXPECT_TRUE(game.showsPicture(teacher));
            game.wait(0.25s);
        }
    }

    // The loop above ends at 2.1 s, so this wait leads to 50.6 s, just past tick 101 at half a
    // second each. As 101 = 3 * 33 + 2, the third form of the text remains.
    game.wait(48.5s);
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(game.texts(), ElementsAre("Loading . . .")) << "the dots stop after 101 ticks";
        game.wait(0.5s);
    }
}
