/*
 * Checks the two ways a game ends, flunking and winning, and where their buttons lead. The flunked
 * screen is opened with no lives left and with the number of the failed question; its buttons wake
 * after a short delay, and with the hidden switch off an offer of revival then covers them. Both
 * endings and the menu start their own music when they open, if the sound setting allows it.
 */
#include <gmock/gmock.h>

#include "Classes/scenes/GameOver.h"
#include "Classes/scenes/MenuScene.h"
#include "Classes/scenes/WinScene.h"
#include "tests/support/Game.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr Point kRestart{170, 142};
constexpr Point kHome{470, 142};
constexpr Point kRevive{320, 518};
constexpr Point kClose{480, 768};

// Opens the screen fresh, with the delay of its buttons still to run: a test that wants to press
// them must wait 0.2 s first.
void flunk(Game& game, int level) {
    game.finishLoading();
    game.save("hp", 0);
    game.open<GameOver>(level);
}

}  // namespace

TEST(GameOver, ButtonsWaitAMomentAndThenLeadOn) {
    Game game;
    flunk(game, 20);
    // These two taps come within the delay and are ignored.
    game.tap(kRestart);
    game.tap(kHome);
    EXPECT_EQ(game.screen(), "GameOver");
    game.wait(0.2s);
    game.tap(kRestart);
    // The button begins again at the first question, although the failed one was 20. Restart(),
    // called directly in a later test, returns to the failed question instead.
    EXPECT_EQ(game.screen(), "G01");
    EXPECT_EQ(game.lives(), 5);
    EXPECT_EQ(GameOver::getThis(), nullptr);

    flunk(game, 20);
    game.wait(0.2s);
    game.tap(kHome);
    EXPECT_EQ(game.screen(), "MenuScene");
    EXPECT_EQ(game.audio.music, "MainBg.mp3");
}

TEST(GameOver, ShowsTheCandidateWhoFlunked) {
    Game game;
    // Codes 0 and 1 are the boys, 2 and 3 the girls.
    for (const int sex : {0, 1, 2, 3}) {
        game.save("sex", sex);
        flunk(game, 1);
        EXPECT_TRUE(game.showsPicture(sex < 2 ? "gameover_boy.png" : "gameover_girl.png")) << sex;
    }
}

TEST(GameOver, OfferOfRevivalHoldsTheButtonsUntilItIsClosed) {
    Game game({.hiddenSwitch = false});
    flunk(game, 20);
    // The offer is not there at once; it appears within the same 0.2 s after which the buttons
    // would wake.
    EXPECT_FALSE(game.showsText("复活"));
    game.wait(0.2s);
    game.tap(kRestart);
    game.tap(kHome);
    game.tap(kRevive);
    EXPECT_THAT(game.java.commands, Contains(HasSubstr(R"("openAdWall", "attr":{"index":0})")));
    // Opening the wall gives no life by itself, and the offer stays until it is closed.
    EXPECT_EQ(game.lives(), 0);
    EXPECT_TRUE(game.showsText("复活"));

    game.tap(kClose);
    EXPECT_THAT(game.texts(), testing::IsEmpty());
    EXPECT_FALSE(game.showsPicture("tishikuang.png"));
    EXPECT_FALSE(game.showsPicture("closeX.png"));
    game.tap(kRestart);
    EXPECT_EQ(game.screen(), "G01");
}

TEST(GameOver, RestartReturnsToTheFailedQuestionWhateverTheDialogDoes) {
    enum class Dialog { unbuilt, open, closed };
    const struct {
        Dialog dialog;
        int level;
        const char* screen;
    } cases[] = {{Dialog::unbuilt, 12, "G12"},
                 {Dialog::open, 18, "G18"},
                 {Dialog::closed, 50, "G50"},
                 {Dialog::closed, 999, "GameOver"}};

    Game game({.hiddenSwitch = false});
    for (const auto& [dialog, level, screen] : cases) {
        flunk(game, level);
        // Without this wait Restart() runs before the dialog has been built.
        if (dialog != Dialog::unbuilt) {
            game.wait(0.2s);
        }
        if (dialog == Dialog::closed) {
            game.tap(kClose);
            game.step();
        }
        GameOver::getThis()->Restart();
        game.step();
        EXPECT_EQ(game.screen(), screen);
        EXPECT_EQ(game.audio.music, "AnswerBg.mp3");
    }
}

TEST(WinScene, OnlyTheHomeButtonReacts) {
    Game game;
    game.open<WinScene>();
    // Nothing may react at this height; the home button lies lower in the same column.
    game.tap({440, 0.32f * game.h});
    EXPECT_EQ(game.screen(), "WinScene");
    EXPECT_FALSE(game.hasLogged("WeChat"));
    game.tap({440, 0.18f * game.h});
    EXPECT_EQ(game.screen(), "MenuScene");
}

TEST(Endings, EachHasItsOwnMusicUnlessSoundIsOff) {
    for (const bool soundOn : {true, false}) {
        // A new game for each setting, so that no music from the round with sound is left when
        // silence is expected.
        Game game;
        game.save("sound", soundOn);
        const auto expectMusic = [&](const char* file) {
            EXPECT_EQ(game.audio.music, soundOn ? file : "");
            EXPECT_EQ(game.audio.loops, soundOn);
        };
        flunk(game, 1);
        expectMusic("GameOver.mp3");
        game.open<WinScene>();
        expectMusic("Win.mp3");
        game.open<MenuScene>();
        expectMusic("MainBg.mp3");
    }
}
