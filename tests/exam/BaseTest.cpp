/*
 * Plays exam questions as a user would and checks what happens to the lives, the portrait, the
 * sound and the screen shown. Each test has its own Game: saved values such as "hp" go in first,
 * then a question is opened, tapped and given time to run. A wrong answer starts the hit picture,
 * and answers tapped while it plays are ignored, so a test has to wait for its end before the next
 * answer can count.
 */
#include <gmock/gmock.h>

#include "Classes/exam/questions/G01.h"
#include "Classes/exam/questions/G10.h"
#include "Classes/scenes/GameOver.h"
#include "tests/support/Game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRight = 3;  // in G10
constexpr int kWrong = 1;

TEST(Lives, NothingCountsWhileTheHitPicturePlays) {
    Game game;
    game.open<G10>();
    game.tap(game.option(kWrong));
    EXPECT_TRUE(game.showsPicture("hit01.png"));
    EXPECT_TRUE(game.showsText("   4"));

    game.wait(0.8s);
    // Still under the hit picture, which ends within the next 0.1 s, so neither the wrong nor the
    // right answer may count.
    game.tap(game.option(kWrong));
    game.tap(game.option(kRight));
    EXPECT_EQ(game.lives(), 4);
    EXPECT_FALSE(game.showsAnswerPanel());

    game.wait(0.1s);
    EXPECT_FALSE(game.showsPicture("hit01.png"));
    game.tap(game.option(kWrong));
    EXPECT_EQ(game.lives(), 3);
    EXPECT_THAT(game.audio.effects, ElementsAre("Za.mp3", "Za.mp3"));
}

TEST(Lives, ASolvedQuestionCostsNothingAndRevealsOnce) {
    Game game;
    game.open<G10>();
    game.tapOk();
    EXPECT_EQ(game.screen(), "G10");  // the OK button is not there yet

    game.tap(game.option(kRight));
    game.tap(game.option(kRight));
    game.tap(game.option(kWrong));
    EXPECT_EQ(game.lives(), 5);
    EXPECT_THAT(game.audio.effects, ElementsAre("corrent.mp3"));
}

TEST(Lives, CarryOverToTheNextQuestionAndTheNextLaunch) {
    Game game;
    game.open<G10>();
    game.tap(game.option(kWrong));
    game.tapSkip();  // under the hit picture
    EXPECT_EQ(game.screen(), "G11");
    EXPECT_TRUE(game.showsText("   4"));

    game.relaunch();
    game.open<G01>();
    EXPECT_TRUE(game.showsText("   4"));
}

TEST(Lives, TheLastOneEndsTheExamAndNothingElseCanBeTapped) {
    Game game;
    game.save("hp", 1);
    game.open<G10>();
    // All within one step, before the scene can change.
    for (const Point place : {game.option(kWrong), game.option(kWrong), Point{448, 80}}) {
        // The places were worked out before the loop, so no press depends on what an earlier one
        // did to the scene.
        game.press(place);
        game.release(place);
    }
    game.step();
    EXPECT_EQ(game.screen(), "GameOver");
    EXPECT_EQ(game.lives(), 0);
    // The last life goes without the sound of a hit.
    EXPECT_THAT(game.audio.effects, IsEmpty());

    // With no lives left, opening a question fills them up to five.
    game.open<G01>();
    EXPECT_EQ(game.lives(), 5);
}

TEST(Lives, ASecondBlunderAfterTheLastOneIsIgnoredAndTheQuestionCanBeRetaken) {
    Game game;
    game.save("hp", 1);
    game.openQuestion("G44");
    const Point muteKey = centreOf(*game.sprite("sound_off.png"));
    game.sprite("next.png")->setPosition(muteKey);  // two decoys under one finger
    game.tap(muteKey);
    ASSERT_EQ(game.screen(), "GameOver");
    // One tap meets both decoys. The first takes the last life; charging the second too would give
    // -1.
    EXPECT_EQ(game.lives(), 0);

    GameOver::getThis()->Restart();
    game.step();
    EXPECT_EQ(game.screen(), "G44");
}

TEST(Lives, ThePortraitShowsWhoSitsTheExamAndHowTheyFare) {
    struct Case {
        int code;
        int lives;
        const char* before;
        float scale;
        const char* hit;
        const char* after;
    };
    // Nine lives show the picture for five, and so do the eight left after the hit. In the other
    // rows the number in the file name falls with the lives, for example from 5 to 4.
    for (const Case& c : {Case{0, 9, "boy1_hp05.png", 1, "hit01.png", "boy1_hp05.png"},
                          Case{1, 5, "boy2_hp05.png", 0.8f, "hit01.png", "boy2_hp04.png"},
                          Case{2, 3, "girl2_hp03.png", 0.8f, "hit02.png", "girl2_hp02.png"},
                          Case{3, 2, "girl1_hp02.png", 0.8f, "hit02.png", "girl1_hp01.png"}}) {
        SCOPED_TRACE(c.before);
        Game game;
        game.save("sex", c.code);
        game.save("hp", c.lives);
        game.open<G10>();
        ASSERT_TRUE(game.showsPicture(c.before));
        EXPECT_EQ(game.sprite(c.before)->scale(), c.scale);
        EXPECT_EQ(game.sprite(c.before)->position().x, game.w / 2 - 235);

        game.tap(game.option(kWrong));
        EXPECT_TRUE(game.showsPicture(c.hit));
        // The new portrait must replace the old one. The first row needs this count, as both have
        // the same file name there.
        ASSERT_EQ(game.sprites(c.after).size(), 1);
        EXPECT_EQ(game.sprite(c.after)->scale(), 1);
        EXPECT_EQ(game.sprite(c.after)->position().x, game.w / 2 - 240);
    }
}

TEST(ExamSound, FollowsTheSetting) {
    for (const bool on : {true, false}) {
        Game game;
        game.save("sound", on);
        game.open<G01>();
        game.tap(game.option(1));
        game.tapOk();
        EXPECT_EQ(game.audio.music, on ? "AnswerBg.mp3" : "");
        EXPECT_EQ(game.audio.loops, on);
        // The two taps make one sound between them.
        EXPECT_EQ(game.audio.effects.size(), on ? 1 : 0);
    }
}

}  // namespace
