/*
 * Works the settings screen by touches at fixed places: the sound switch, the credits panel with
 * its close button, the feedback button and the way back. The outcome is read from the pictures on
 * show, the fake audio, the save and the commands sent to Java.
 */
#include <gmock/gmock.h>

#include "Classes/scenes/SetScene.h"
#include "tests/support/Game.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(SetScene, SoundSwitchTogglesMusicAndSetting) {
    constexpr Point kIcon{320, 488};
    Game game;
    game.open<SetScene>();
    // The touch area reaches more than 51 and less than 53 units to each side, and more than 53
    // and less than 55 up and down. The misses here lie just outside; the two taps below lie just
    // inside opposite corners.
    for (const Point miss : {Point{53, 0}, Point{-53, 0}, Point{0, 55}, Point{0, -55}}) {
        game.tap(kIcon + miss);
        EXPECT_TRUE(game.showsPicture("yl.png"));
    }

    game.tap(kIcon + Point{51, 53});
    EXPECT_TRUE(game.showsPicture("jy.png"));
    EXPECT_FALSE(game.showsPicture("yl.png"));
    EXPECT_TRUE(game.audio.paused);
    EXPECT_FALSE(game.saved("sound"));

    game.tap(kIcon - Point{51, 53});
    EXPECT_TRUE(game.showsPicture("yl.png"));
    EXPECT_EQ(game.audio.music, "MainBg.mp3");
    EXPECT_FALSE(game.audio.paused);
    // Music switched on again here plays without looping.
    EXPECT_FALSE(game.audio.loops);
    EXPECT_TRUE(game.saved("sound"));
}

TEST(SetScene, CreditsHoldTheFeedbackButtonButNotTheWayBack) {
    constexpr Point kCredits{320, 358};
    constexpr Point kFeedback{320, 238};
    Game game;
    game.open<SetScene>();
    game.java.commands.clear();
    EXPECT_FALSE(game.showsText("制作团队"));

    game.tap(kCredits);
    EXPECT_TRUE(game.showsText("制作团队"));
    game.tap(kFeedback);
    // The credits cover the feedback button, so the tap must not reach it.
    EXPECT_THAT(game.java.commands, IsEmpty());

    game.tap({545, 888});
    EXPECT_FALSE(game.showsText("制作团队"));
    EXPECT_FALSE(game.showsPicture("guanbi.png"));
    game.tap(kFeedback);
    EXPECT_THAT(game.java.commands, ElementsAre(HasSubstr("feedback")));

    game.tap(kCredits);
    game.tap({91, 87});
    EXPECT_EQ(game.screen(), "MenuScene");
}

TEST(SetScene, TheAccountNameFollowsTheHintWithoutCoveringIt) {
    Game game;
    game.open<SetScene>();
    const Rect hint = screenBoxOf(*game.text("找攻略,请关注微信公众号："));
    // The hint's width depends on the font, so the name is placed by its measured right edge. The
    // 0.01 allows for rounding in float.
    EXPECT_GE(screenBoxOf(*game.text("Vrakko游戏")).x, hint.x + hint.width - 0.01f);
}
