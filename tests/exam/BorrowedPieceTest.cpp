// The questions that are solved by dragging a piece of the page itself somewhere else.
#include <gmock/gmock.h>

#include "Classes/scenes/GameOver.h"
#include "tests/support/Game.h"
#include "tests/support/Matchers.h"

namespace {

// Off the pieces and the board. Drags from here test whether a piece follows a finger that did not
// take hold of it.
constexpr Point kBarePaper{30, 300};

class FourInARow : public testing::Test {
protected:
    static constexpr Point kInText{410, 966};
    static constexpr Point kRightGap{265, 717};
    static constexpr Point kDecoyGap{485, 622};

    FourInARow() { game.openQuestion("G08"); }
    [[nodiscard]] Point stone() const { return game.sprites("black.png").front()->position(); }

    Game game;
};

TEST_F(FourInARow, TouchingTheBoardCostsALifeEvenOnTheRightGap) {
    game.tap(kBarePaper);
    game.tap(kInText);
    EXPECT_EQ(game.lives(), 5);
    game.openQuestion("G08");
    game.tap(kRightGap);
    game.wait(1s);
    EXPECT_EQ(game.lives(), 4);
    EXPECT_FALSE(game.showsAnswerPanel());
}

TEST_F(FourInARow, TheWrongGapCatchesTheStoneByItsEdgeAndItCanBeTakenOutAtOnce) {
    // 80 above the gap is within the stone's reach, so the wrong gap pulls it in and costs a life.
    game.drag(kInText, kDecoyGap + Point{0, 80});
    EXPECT_THAT(stone(), IsAt(kDecoyGap));
    EXPECT_EQ(game.lives(), 4);

    // Picked up while the hit still plays. The right gap measures the finger on each axis: 50 and
    // 50 is near enough, though about 71 away, while 60 straight up in a later test is not.
    game.drag(kDecoyGap, kRightGap + Point{50, 50});
    EXPECT_THAT(stone(), IsAt(kRightGap));
    EXPECT_TRUE(game.showsPicture("hengxian.png"));
    // Once in the right gap, the stone cannot be pulled out.
    game.drag(kRightGap, kDecoyGap);
    game.wait(0.3s);
    EXPECT_THAT(stone(), IsAt(kRightGap));
    EXPECT_TRUE(game.showsAnswerPanel());  // though the hit still plays
}

TEST_F(FourInARow, AWrongDropIsChargedOnceThoughTheStoneStaysInTheGap) {
    game.drag(kInText, kDecoyGap);
    for (const Point place : {kBarePaper, kDecoyGap}) {
        // A second charge during the hit would be ignored and go unseen, so the hit has to end
        // first.
        game.waitOutHit();
        game.tap(place);
        game.drag(place, place + Point{2, 0}, 1);  // a tap that slips
        EXPECT_EQ(game.lives(), 4) << place;
    }
    game.tap(kRightGap);
    game.wait(1s);
    EXPECT_EQ(game.lives(), 3) << "a touch on the board, and no drop in the right gap";
    EXPECT_FALSE(game.showsAnswerPanel());
}

TEST_F(FourInARow, TheRightGapNeedsTheFingerAndTheStoneFollowsAnyLaterDrag) {
    game.drag(kInText, kRightGap + Point{0, 60});
    EXPECT_THAT(stone(), IsAt(kRightGap + Point{0, 60}));
    EXPECT_FALSE(game.showsPicture("hengxian.png"));

    // The stone has been taken once, so it comes to the finger even from bare paper.
    game.drag(kBarePaper, kRightGap);
    game.wait(0.3s);
    EXPECT_TRUE(game.showsAnswerPanel());
    EXPECT_EQ(game.lives(), 5);
}

class LooseDigit : public testing::Test {
protected:
    static constexpr Point kAfterFive{195, 956};
    static constexpr Point kBeforeFive{140, 956};

    LooseDigit() { game.openQuestion("G28"); }
    [[nodiscard]] Point digit() const { return game.text("4")->position(); }

    Game game;
};

TEST_F(LooseDigit, MovesOnlySidewaysAndOnlyWhileItIsHeld) {
    // The digit takes x from the finger but keeps y = 956, although the finger goes down to 300.
    game.drag(kAfterFive, {500, 300});
    EXPECT_THAT(digit(), IsAt(Point{500, 956}));
    // The digit now lies at 500, so this touch misses it.
    game.drag(kAfterFive, kBeforeFive);
    EXPECT_THAT(digit(), IsAt(Point{500, 956}));
}

TEST_F(LooseDigit, FiveIsWrongAgainOnceTheDigitHasLeftTheGap) {
    game.drag(kAfterFive, kBeforeFive);
    // Leaving the gap undoes its effect: option 2, right with the digit in the gap, costs a life
    // again.
    game.drag(kBeforeFive, {20, 956});
    game.tap(game.option(2));
    EXPECT_EQ(game.lives(), 4);
}

TEST_F(LooseDigit, SnapsIntoTheGapWhereOnlyFiveIsRightAndStaysThereOnceAnswered) {
    game.drag(kAfterFive, kBeforeFive + Point{15, 0});
    EXPECT_THAT(digit(), IsAt(kBeforeFive));
    game.tap(game.option(4));
    // The right answer, but ignored during the hit from option 4; the same tap counts once the hit
    // is over.
    game.tap(game.option(2));
    EXPECT_EQ(game.lives(), 4);
    EXPECT_FALSE(game.showsAnswerPanel());

    game.waitOutHit();
    game.tap(game.option(2));
    EXPECT_TRUE(game.showsAnswerPanel());
    game.drag(kBeforeFive, {500, 956});
    EXPECT_THAT(digit(), IsAt(kBeforeFive));
}

TEST(MissingEye, TheDotIsNoticedOneMoveLateByAnyTouchEvenDuringAHit) {
    constexpr Point kFullStop{100, 949};
    Game game;
    game.openQuestion("G45");
    // Ends near the eye but did not start on the dot, so the dot stays where it is.
    game.drag(kBarePaper, {200, 854});
    game.drag(kFullStop, {280, 1000});
    // One single move brings the dot to the eye. The check runs a move late and has still seen the
    // old place, so the answer waits for another touch.
    game.drag({280, 1000}, {195, 860}, 1);
    EXPECT_FALSE(game.showsAnswerPanel());

    game.tap(game.option(3, 350));
    // A move elsewhere will do, even during the hit. The further moves of this drag must not play
    // the sound again.
    game.drag(kBarePaper, {600, 300});
    EXPECT_TRUE(game.showsPicture("hit01.png"));
    EXPECT_TRUE(game.showsAnswerPanel());
    EXPECT_THAT(game.text(".")->position(), IsAt(Point{200, 862}));
    EXPECT_THAT(game.audio.effects, testing::Contains("corrent.mp3").Times(1));
}

TEST(FinishFlag, ADropOnTheSkipButtonIsChargedBeforeTheFlagGoesBack) {
    Game game;
    game.openQuestion("G49");
    const Sprite& flag = *game.sprite("flag.png");
    const Point home = flag.position();
    // Costs the first life and leaves the flag there, where the next drag picks it up.
    game.drag(home, kBarePaper);
    game.waitOutHit();
    game.drag(kBarePaper, centreOf(*game.text("一键过关")));
    EXPECT_EQ(game.lives(), 3);
    EXPECT_THAT(flag.position(), IsAt(home));
}

class LastCross : public testing::Test {
protected:
    static constexpr Point kBesideLives{160, 66};
    static constexpr Point kEmptyCell{320, 424};

    LastCross() { game.openQuestion("G50"); }
    [[nodiscard]] Point cross() const { return game.text("X")->position(); }

    Game game;
};

TEST_F(LastCross, TheBombCountsDownTakesALifeAndStartsAgain) {
    game.wait(9s);
    EXPECT_TRUE(game.showsText("1"));
    EXPECT_EQ(game.audio.effects, std::vector<std::string>(9, "daojishi.mp3"));
    game.audio.effects.clear();

    game.wait(1s);
    EXPECT_TRUE(game.showsText("10"));
    EXPECT_THAT(game.audio.effects, testing::ElementsAre("Za.mp3", "bomb.mp3", "daojishi.mp3"));
    EXPECT_EQ(game.lives(), 4);
    // Four more rounds of ten seconds take the four lives left.
    game.wait(40s);
    ASSERT_EQ(game.screen(), "GameOver");

    GameOver::getThis()->Restart();
    game.step();
    EXPECT_EQ(game.screen(), "G50");
}

TEST_F(LastCross, AMissLeavesTheCrossLyingAndTheBombTicking) {
    game.drag(kBesideLives, {320, 540});
    game.drag(kBarePaper, kEmptyCell);
    EXPECT_THAT(cross(), IsAt(Point{320, 540}));
    // Two bombs go off in this time, which accounts for both lives: the misplaced cross was free.
    game.wait(20s);
    EXPECT_EQ(game.lives(), 3);
    EXPECT_FALSE(game.showsAnswerPanel());
}

TEST_F(LastCross, ADropDuringAHitOnlyStopsTheBomb) {
    game.wait(10s);
    // The hit from the bomb is still playing. The cross snaps in from 60 off on both axes and
    // stops the countdown, but the answer needs a new touch after the hit.
    game.drag(kBesideLives, kEmptyCell + Point{-60, -60});
    game.wait(20s);
    EXPECT_THAT(cross(), IsAt(kEmptyCell));
    EXPECT_EQ(game.lives(), 4);
    EXPECT_FALSE(game.showsPicture("hengxian.png"));

    game.tap(kEmptyCell);
    game.wait(0.3s);
    EXPECT_TRUE(game.showsAnswerPanel());
}

TEST_F(LastCross, FurtherDropsNeitherPutOffNorRepeatTheAnswer) {
    game.drag(kBesideLives, kEmptyCell);
    game.wait(0.2s);
    // 0.2 s + 0.1 s is the full delay of the first drop; starting it anew here would keep the
    // panel away.
    game.tap(kEmptyCell);
    game.wait(0.1s);
    EXPECT_TRUE(game.showsAnswerPanel());
    game.tap(kEmptyCell);
    game.wait(1s);
    EXPECT_THAT(game.audio.effects, testing::Contains("corrent.mp3").Times(1));
}

TEST_F(LastCross, BothWaysOutPauseTheMusic) {
    game.save("sound", false);  // or the win scene's music would take over
    for (const auto leave : {&Game::tapOk, &Game::tapSkip}) {
        game.openQuestion("G50");
        game.drag(kBesideLives, kEmptyCell);
        game.wait(0.3s);
        // Cleared after the solve, so that a later true can come from the way out alone.
        game.audio.paused = false;
        (game.*leave)();
        EXPECT_TRUE(game.audio.paused);
    }
}

}  // namespace
