// The questions that are one big picture: the pond, the sleeper, the balls, the music player, the
// pool and the race.
#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/Game.h"
#include "tests/support/Matchers.h"

namespace {

/// Places are given from the screen's vertical middle line, and played at both widths.
class ComicScene : public testing::TestWithParam<float> {
protected:
    // The game member is ready before this body runs, so restart() can use it. Members of the
    // derived fixtures are set afterwards and can look up sprites of the open question.
    explicit ComicScene(const char* screen) : screen(screen) { restart(); }

    void restart() {
        game.save("hp", 5);
        game.openQuestion(screen);
    }
    [[nodiscard]] Point at(float x, float y) const { return {game.w / 2 + x, y}; }
    [[nodiscard]] Point placeOf(const char* file) const { return centreOf(*game.sprite(file)); }
    void carry(const char* file, Point to, int moves = 10) { game.drag(placeOf(file), to, moves); }

    const char* screen;
    Game game{{.width = GetParam()}};
};

const auto kBothWidths = testing::Values(kPhoneWidth, kTabletWidth);

class BrickThrow : public ComicScene {
protected:
    BrickThrow() : ComicScene("G07") {}

    void throwAt(Point target, int moves = 10) {
        carry("zhuantou.png", target, moves);
        // The blow is charged a moment after it lands; this gives it time.
        game.wait(0.1s);
    }
};
INSTANTIATE_TEST_SUITE_P(G07, BrickThrow, kBothWidths);

TEST_P(BrickThrow, EverybodyButTheLifeguardCostsALife) {
    for (const char* person : {"xiaozhang.png", "banzhuren.png", "ren1.png", "ren2.png"}) {
        SCOPED_TRACE(person);
        restart();
        // Carried without the wait in throwAt(), because the picture of the blow is up before the
        // life is taken.
        carry("zhuantou.png", placeOf(person));
        ASSERT_TRUE(game.showsPicture("baotou.png"));
        EXPECT_THAT(placeOf("baotou.png"), IsAt(placeOf(person)));
        EXPECT_EQ(game.lives(), 5);
        game.wait(0.1s);
        EXPECT_FALSE(game.showsPicture("baotou.png"));
        EXPECT_EQ(game.lives(), 4);
    }
}

TEST_P(BrickThrow, ABrickBetweenTwoPeopleHitsTheEarlierOne) {
    // Two people are within reach of each of these targets, and one blow must be counted, for the
    // earlier of them.
    throwAt(at(99.5f, 518));  // the head teacher before the lifeguard
    EXPECT_EQ(game.lives(), 4);
    game.waitOutHit();
    throwAt(at(190, 545));  // the lifeguard before the girl who films
    EXPECT_TRUE(game.showsAnswerPanel());
    EXPECT_TRUE(game.showsPicture("baotou.png"));
}

TEST_P(BrickThrow, OnceTakenTheBrickFollowsEveryDragUntilTheAnswer) {
    // The brick has not been touched yet, so it stays at its starting place.
    game.drag(at(0, 200), at(100, 200));
    EXPECT_THAT(placeOf("zhuantou.png"), IsAt(at(-150, 268)));
    // A tap is enough to take hold: after it, a drag started elsewhere brings the brick to the
    // finger.
    game.tapPicture("zhuantou.png");
    game.drag(at(0, 200), at(100, 200));
    EXPECT_THAT(placeOf("zhuantou.png"), IsAt(at(100, 200)));
    EXPECT_EQ(game.lives(), 5);

    throwAt(placeOf("tiao.png"));
    throwAt(placeOf("ren2.png"));
    EXPECT_THAT(placeOf("zhuantou.png"), IsAt(placeOf("tiao.png")));
}

TEST_P(BrickThrow, AfterAHitTheNextThrowNeedsFiveMovesAndNoHitPicture) {
    throwAt(placeOf("ren2.png"));
    throwAt(placeOf("tiao.png"));
    EXPECT_FALSE(game.showsAnswerPanel());
    game.waitOutHit();
    // Four moves are too few, and twice four do not add up: the count towards five starts anew
    // with each throw.
    throwAt(placeOf("tiao.png"), 4);
    throwAt(placeOf("tiao.png"), 4);
    EXPECT_FALSE(game.showsAnswerPanel());
    throwAt(placeOf("tiao.png"), 5);
    EXPECT_TRUE(game.showsAnswerPanel());
}

class Sleeper : public ComicScene {
protected:
    Sleeper() : ComicScene("G35") {}

    void tapSnores(int times) {
        for (int i = 0; i < times; ++i) {
            // One place that all three snores cover, so nine taps can go here whichever snores are
            // left.
            game.tap(at(60, 760));
        }
    }
    [[nodiscard]] std::size_t snores() const { return game.sprites("z.png").size(); }
};
INSTANTIATE_TEST_SUITE_P(G35, Sleeper, kBothWidths);

TEST_P(Sleeper, EveryThirdTapOnASnoreRemovesTheLargest) {
    game.tapPicture("people.png");
    for (std::size_t left = 3; left > 0; --left) {
        const Rect largest = screenBoxOf(*game.sprite("z.png"));
        EXPECT_FLOAT_EQ(game.sprite("z.png")->scale(), static_cast<float>(left) / 3);
        // Two opposite corners. The edge of the box belongs to the snore, so these count as the
        // first and second tap of three.
        game.tap({largest.x, largest.y});
        game.tap({largest.right(), largest.top()});
        EXPECT_EQ(snores(), left);
        EXPECT_FALSE(game.showsAnswerPanel());
        game.tap(largest.centre());
        EXPECT_EQ(snores(), left - 1);
    }
    EXPECT_TRUE(game.showsAnswerPanel());

    // The question is solved, so neither snores nor tools react any more.
    tapSnores(3);
    game.tapPicture("hammer.png");
    EXPECT_TRUE(game.showsPicture("people.png"));
    EXPECT_EQ(game.lives(), 5);
}

TEST_P(Sleeper, EachToolShowsItsMishapAndThenCostsALife) {
    int lives = 5;
    for (const auto& [tool, mishap] : {std::pair{"electricity.png", "diansi.png"},
                                       {"hammer.png", "chuisi.png"},
                                       {"clock.png", "paisi.png"},
                                       {"bucket.png", "dongsi.png"}}) {
        SCOPED_TRACE(tool);
        game.tapPicture(tool);
        // While the mishap plays, tools and taps on the snores are ignored; otherwise the third
        // tap below would remove a snore.
        game.tapPicture("hammer.png");
        tapSnores(3);
        EXPECT_TRUE(game.showsPicture(mishap));
        EXPECT_FALSE(game.showsPicture("people.png"));
        EXPECT_EQ(snores(), 3U);
        EXPECT_EQ(game.lives(), lives);

        game.wait(0.4s);
        EXPECT_FALSE(game.showsPicture(mishap));
        EXPECT_TRUE(game.showsPicture("people.png"));
        EXPECT_EQ(game.lives(), --lives);
        game.waitOutHit();
    }
}

TEST_P(Sleeper, TheCountSurvivesAMishapAndOnlyTheNinthTapWaitsForTheHitPicture) {
    tapSnores(4);
    game.tapPicture("clock.png");
    game.wait(0.4s);
    // Taps 5 to 8 of the count go through during the hit, and the sixth removes the second snore.
    // The last four of these would each be the ninth, which has to wait, so one snore is left.
    tapSnores(8);
    EXPECT_EQ(snores(), 1U);
    game.waitOutHit();
    tapSnores(1);
    EXPECT_TRUE(game.showsAnswerPanel());
}

class RisingBalls : public ComicScene {
protected:
    // The fixed seed makes std::rand repeat its sequence for each test.
    RisingBalls() : ComicScene("G43") { std::srand(1); }

    /// Starts afresh until the first ball is of this kind.
    Sprite& awaitOnly(const char* kind, const char* otherKind) {
        for (int i = 0; i < 100 && !game.showsPicture(kind); ++i) {
            // Each new try also sets the lives back to five, which the callers count on.
            restart();
            // Long enough for the first ball; the check after the loop notices a second one of the
            // other kind.
            game.wait(0.9s);
        }
        EXPECT_FALSE(game.showsPicture(otherKind));
        return *game.sprite(kind);
    }
    Sprite& awaitBlack() { return awaitOnly("black.png", "white.png"); }
    Sprite& awaitWhite() { return awaitOnly("white.png", "black.png"); }

    /// Waits until one more step would take the ball over the line.
    void raiseToTheLine(const Sprite& ball) {
        // A ball rises 3 a step and the line is at 0.7 of the height. With a height of 1136 and a
        // ball at y = 100, (795.2 - 100) / 3 is cut to 231 steps, which leaves it at 793; the next
        // step takes it over.
        game.step(static_cast<int>((0.7f * game.h - ball.position().y) / 3));
    }
    void tapScore(int times) {
        for (int i = 0; i < times; ++i) {
            game.tapText("得分:");
        }
    }
};
INSTANTIATE_TEST_SUITE_P(G43, RisingBalls, kBothWidths);

TEST_P(RisingBalls, ABlackBallMustBeTappedAwayAndEarnsNothing) {
    game.tap(centreOf(awaitBlack()));
    EXPECT_FALSE(game.showsPicture("black.png"));
    EXPECT_TRUE(game.showsText("0"));

    raiseToTheLine(awaitBlack());
    EXPECT_EQ(game.lives(), 5);
    game.step();
    EXPECT_EQ(game.lives(), 4);
}

TEST_P(RisingBalls, AWhiteBallCostsALifeIfTappedAndAPointIfNot) {
    game.tap(centreOf(awaitWhite()));
    EXPECT_FALSE(game.showsPicture("white.png"));
    EXPECT_EQ(game.lives(), 4);

    raiseToTheLine(awaitWhite());
    game.step();
    EXPECT_TRUE(game.showsText("-1"));
    EXPECT_EQ(game.lives(), 5);
    // The score stands at -1, so ten taps on the label make 9 and the eleventh makes the ten
    // needed.
    tapScore(10);
    EXPECT_FALSE(game.showsAnswerPanel());
    tapScore(1);
    EXPECT_TRUE(game.showsAnswerPanel());
}

TEST_P(RisingBalls, ATapOnTwoBallsTakesOnlyTheOlder) {
    Sprite& older = awaitBlack();
    game.wait(0.8s);
    const char* kind = game.showsPicture("white.png") ? "white.png" : "black.png";
    Sprite* younger = game.sprite(kind);
    const Point both = centreOf(*younger);
    // Puts the two balls in one place. The older, black one costs nothing; had the tap reached a
    // white one as well, a life would be gone.
    older.setPosition(both);
    game.tap(both);
    EXPECT_THAT(game.sprites(kind), testing::ElementsAre(younger));
    EXPECT_EQ(game.sprites("black.png").size() + game.sprites("white.png").size(), 1U);
    EXPECT_EQ(game.lives(), 5);
}

TEST_P(RisingBalls, TheTenthPointStopsTheBallsAndMakesThemHarmless) {
    const Sprite& ball = awaitWhite();
    tapScore(11);
    EXPECT_TRUE(game.showsText("10"));
    const Point rest = centreOf(ball);
    game.wait(5s);
    EXPECT_EQ(centreOf(ball), rest);
    // A stopped ball can still be tapped away, but even a white one is free now.
    game.tap(rest);
    EXPECT_FALSE(game.showsPicture("white.png") || game.showsPicture("black.png"));
    EXPECT_EQ(game.lives(), 5);
}

class PauseSign : public ComicScene {
protected:
    PauseSign() : ComicScene("G44") {}

    void placeBothBars() {
        // Both drags aim at the same place, yet each bar goes to its own slot, x = -25 or x = 15.
        game.drag(at(-135, kRow), at(0, kRow));
        game.drag(at(125, kRow), at(0, kRow));
    }

    static constexpr float kRow = 386;
};
INSTANTIATE_TEST_SUITE_P(G44, PauseSign, kBothWidths);

TEST_P(PauseSign, EachBarSnapsToItsOwnSlotAndOnlyBothMakeTheSign) {
    const auto bars = game.sprites("shu.png");
    game.drag(at(-160, kRow), at(-54, kRow));  // taken beside the bar, and left just short
    EXPECT_THAT(centreOf(*bars[0]), IsAt(at(-54, kRow)));
    // 38 is 63 to the right of the slot and still snaps, while -54, which is 29 to the left of it,
    // did not.
    game.drag(at(-54, kRow), at(38, kRow));
    EXPECT_THAT(centreOf(*bars[0]), IsAt(at(-25, kRow)));
    game.drag(at(-25, kRow), at(0, 700));
    EXPECT_THAT(centreOf(*bars[0]), IsAt(at(-25, kRow)));

    game.drag(at(125, kRow), at(-52, kRow));
    EXPECT_THAT(centreOf(*bars[1]), IsAt(at(15, kRow)));
    EXPECT_FALSE(game.showsAnswerPanel());
    // The middle between the slots, (-25 + 15) / 2 = -5. The second drop has not revealed the
    // answer; this tap does.
    game.tap(at(-5, kRow));
    EXPECT_TRUE(game.showsAnswerPanel());
    EXPECT_EQ(game.lives(), 5);
}

TEST_P(PauseSign, TheDecoysCostALifeAndTheSignWaitsForTheHitPicture) {
    placeBothBars();
    int lives = 5;
    for (const float x : {-235.f, -110.f, 100.f}) {
        game.tap(at(x, kRow));
        EXPECT_EQ(game.lives(), --lives);
        // The sign is already complete, but this tap comes under the hit picture each time and
        // reveals nothing.
        game.tap(at(-5, kRow));
        EXPECT_FALSE(game.showsAnswerPanel());
        game.waitOutHit();
    }
}

TEST_P(PauseSign, NoDecoyReachesTheMiddleKey) {
    game.tap(at(-43, kRow));
    game.tap(at(29, kRow));
    EXPECT_EQ(game.lives(), 5);
}

TEST_P(PauseSign, ADecoyUnderTheTapThatRevealsCostsNothing) {
    placeBothBars();
    game.sprite("next.png")->setPosition(at(40, kRow));  // as if its picture were wider
    // Meets the finished sign and the moved decoy at once; the answer wins.
    game.tap(at(20, kRow));
    EXPECT_TRUE(game.showsAnswerPanel());
    EXPECT_EQ(game.lives(), 5);
}

class Plug : public ComicScene {
protected:
    Plug() : ComicScene("G48") {}

    [[nodiscard]] int waterOpacity() const { return water->color().opacity; }

    const Sprite* water = game.sprite("shui.png");
};
INSTANTIATE_TEST_SUITE_P(G48, Plug, kBothWidths);

TEST_P(Plug, APullOfMoreThan29DrainsThePoolAndDisablesTheOptions) {
    // 29 on both axes is not enough, though the way is about 41: each axis is measured by itself.
    carry("saizi.png", at(230 - 29, 686 + 29));
    game.wait(3s);
    EXPECT_EQ(waterOpacity(), 255);

    // 30 up from the first touch at (230, 686). From where the plug lies now, (201, 715), it would
    // be 29 and 1, so the starting point is not taken anew.
    carry("saizi.png", at(230, 686 + 30));
    game.tap(game.option(1, 350));
    game.wait(1s);
    EXPECT_EQ(waterOpacity(), 0);
    // The plug still moves while the answer is on its way; once the panel is there, it stays put.
    carry("saizi.png", at(0, 800));  // does not put the answer off
    game.wait(0.7s);
    EXPECT_FALSE(game.showsAnswerPanel());
    game.wait(0.3s);
    EXPECT_TRUE(game.showsAnswerPanel());

    carry("saizi.png", at(100, 900));
    game.wait(3s);
    EXPECT_THAT(placeOf("saizi.png"), IsAt(at(0, 800)));
    EXPECT_THAT(game.audio.effects, testing::Contains("corrent.mp3").Times(1));
    EXPECT_EQ(game.lives(), 5);
}

TEST_P(Plug, ThePullIsMeasuredFromTheVeryFirstTouch) {
    // Misses the plug but sets the point from which the pull is measured.
    game.drag(at(0, 750), at(100, 750));
    game.wait(3s);
    EXPECT_EQ(waterOpacity(), 255);
    // Just 1 from the plug's place, but 231 from the x = 0 of the first touch.
    carry("saizi.png", at(231, 686), 1);
    game.wait(2s);
    EXPECT_TRUE(game.showsAnswerPanel());
}

TEST_P(Plug, AllFourOptionsAreWrong) {
    for (int tag = 1; tag <= 4; ++tag) {
        game.tap(game.option(tag, 350));
        EXPECT_EQ(game.lives(), 5 - tag);
        game.waitOutHit();
    }
}

class Race : public ComicScene {
protected:
    Race() : ComicScene("G49") {}

    const Point inFront = at(140, 400);
    const Point onTheBend = at(250, 560);
    const Point offTheTrack = at(-150, 850);
};
INSTANTIATE_TEST_SUITE_P(G49, Race, kBothWidths);

TEST_P(Race, AFlagLeftElsewhereCostsALifeAndARightDropWaitsForTheHitPicture) {
    game.drag(offTheTrack, inFront);  // misses the flag
    EXPECT_EQ(game.lives(), 5);
    // Letting go of the flag where it lies is a drop in a wrong place.
    game.tapPicture("flag.png");
    EXPECT_EQ(game.lives(), 4);
    // Both are right places, but the hit is still playing. Afterwards a tap on the flag, now lying
    // in front, is enough.
    carry("flag.png", onTheBend);
    carry("flag.png", inFront);
    EXPECT_FALSE(game.showsAnswerPanel());
    game.waitOutHit();
    game.tapPicture("flag.png");
    EXPECT_TRUE(game.showsAnswerPanel());

    carry("flag.png", offTheTrack);
    EXPECT_THAT(placeOf("flag.png"), IsAt(inFront));
    EXPECT_EQ(game.lives(), 4);
}

TEST_P(Race, ATappedRunnerPulsesAloneAndThenCostsALife) {
    int lives = 5;
    for (const auto& [tapped, other] :
         {std::pair{"pao1.png", "pao2.png"}, {"pao2.png", "pao1.png"}}) {
        game.tapPicture(tapped);
        // Ignored while the first runner pulses.
        game.tapPicture(other);
        game.wait(0.35s);
        EXPECT_GT(game.sprite(tapped)->toScreen().scale, 1.5f);
        EXPECT_EQ(game.sprite(other)->toScreen().scale, 1);
        EXPECT_EQ(game.lives(), lives);
        game.wait(0.25s);
        EXPECT_EQ(game.lives(), --lives);
        game.waitOutHit();
    }
}

TEST_P(Race, AfterASolveOnTheBendTheFlagStillMovesButNothingCostsALife) {
    game.tapPicture("pao2.png");  // its price falls due under the answer panel
    carry("flag.png", onTheBend);
    ASSERT_TRUE(game.showsAnswerPanel());
    game.wait(1s);
    // Unlike after a solve in front, the flag still follows the finger here, and this wrong drop
    // is free.
    carry("flag.png", offTheTrack);
    EXPECT_THAT(placeOf("flag.png"), IsAt(offTheTrack));
    game.tapPicture("pao1.png");
    game.wait(1s);
    EXPECT_EQ(game.lives(), 5);
}

TEST_P(Race, NoRunnerCanKeepTheWholeFlagFromTheFinger) {
    for (const char* runner : {"pao1.png", "pao2.png"}) {
        // However a runner covers the flag, at least 36 of the flag's width stay free in all, so
        // 18 or more on one side.
        EXPECT_GE(game.sprite("flag.png")->size().width, game.sprite(runner)->size().width + 36);
    }
}

}  // namespace
