// The questions whose answer is a thing to find: the dot, the fish, and the teacher above the page.
#include <gmock/gmock.h>

#include "tests/support/Game.h"

namespace {

// Points on the screen, with y growing upwards, so the downward swipes below have a negative y.
constexpr Point kSmallestDot{100, 946};
constexpr Point kLeftDot{170, 625};
constexpr Point kFish{430, 852};
constexpr Point kAboveOptions{320, 880};

TEST(SmallestDot, EveryOtherDotIsLargerAndCostsALife) {
    Game game;
    for (const char* picture : {"dian1.png", "dian2.png", "dian3.png"}) {
        for (std::size_t i = 0; i < 2; ++i) {
            // Each of the six decoys starts from full lives, so every tap has to go from 5 to 4.
            game.save("hp", 5);
            game.openQuestion("G19");
            const Rect decoy = screenBoxOf(*game.sprites(picture).at(i));
            // The first two dian1.png sprites are decoys too, while sprite() has to return the
            // small dot of the same picture. The comparison depends on that lookup order.
            EXPECT_GT(decoy.width, 2 * screenBoxOf(*game.sprite("dian1.png")).width);
            game.tap(decoy.centre());
            EXPECT_EQ(game.lives(), 4) << picture << ' ' << i;
        }
    }
}

TEST(SmallestDot, BoxesAreTwiceTheUnscaledPicture) {
    Game game;
    game.openQuestion("G19");
    // A box twice as wide as the picture reaches one full picture width to either side of its
    // centre. One unit beyond that misses and one unit within it hits.
    const float reach = game.sprite("dian1.png")->size().width;
    game.tap(kLeftDot - Point{reach + 1, 0});
    EXPECT_EQ(game.lives(), 5);
    game.tap(kLeftDot - Point{reach - 1, 0});
    EXPECT_EQ(game.lives(), 4);

    game.tap(kSmallestDot + Point{reach - 1, 0});  // counts even during the hit
    game.wait(0.6s);
    EXPECT_TRUE(game.showsAnswerPanel());
}

TEST(SmallestDot, ADecoyTakesATapThatBothBoxesHold) {
    Game game;
    game.openQuestion("G19");
    // Puts a decoy right on top of the answer, so that a single tap falls into both boxes.
    game.sprite("dian3.png")->setPosition(kSmallestDot);
    game.tap(kSmallestDot);
    game.wait(1s);
    EXPECT_EQ(game.lives(), 4);
    EXPECT_FALSE(game.showsAnswerPanel());
}

TEST(SmallestDot, OnceFoundTheOtherDotsAreHarmless) {
    Game game;
    game.openQuestion("G19");
    game.tap(kSmallestDot);
    game.tap(kLeftDot);
    EXPECT_EQ(game.lives(), 5);
}

TEST(Fish, GetsAwayDuringAHitAndLeavesTheOptionsDead) {
    Game game;
    game.openQuestion("G26");
    game.tap(game.option(1, 430, 80));
    // The option's hit is still playing, so this tap is lost and the panel stays away even after
    // two seconds.
    game.tap(kFish);
    game.wait(2s);
    EXPECT_FALSE(game.showsAnswerPanel());

    // The missed fish has left the options dead: this one cost a life before, but now the count
    // stays at 4.
    game.tap(game.option(1, 430, 80));
    game.tapPicture("beach.png");
    game.wait(1s);
    EXPECT_EQ(game.lives(), 4);
    EXPECT_FALSE(game.showsAnswerPanel());

    // The fish itself still answers. The panel comes within 0.6 s of this tap, although a second
    // tap falls halfway.
    game.tap(kFish);
    game.wait(0.3s);
    game.tap(kFish);  // neither puts the answer off nor shows it twice
    game.wait(0.3s);
    EXPECT_TRUE(game.showsAnswerPanel());
    game.tap(kFish);
    game.wait(1s);
    EXPECT_THAT(game.audio.effects, testing::Contains("corrent.mp3").Times(1));
}

TEST(SwipeDown, TakesMoreThan200DownwardsFromThePaper) {
    // Only the downward part counts, and it must exceed 200. The swipe by {300, -150} is about 335
    // long but goes down only 150, so it stays on G25.
    const struct {
        Point from;
        Point travel;
        const char* screen;
    } swipes[] = {
        {kAboveOptions, {0, -200}, "G25"},   {kAboveOptions, {0, -200.5f}, "G25_1"},
        {kAboveOptions, {300, -150}, "G25"}, {{320, 300}, {0, 500}, "G25"},
        {{320, 736}, {0, -450}, "G25"},  // begins on an option
        {kAboveOptions, {0, -700}, "G25_1"},
    };
    Game game;
    for (const auto& swipe : swipes) {
        game.openQuestion("G25");
        game.drag(swipe.from, swipe.from + swipe.travel);
        EXPECT_EQ(game.screen(), "G25");  // the slide takes its time
        game.wait(0.5s);
        EXPECT_EQ(game.screen(), swipe.screen) << swipe.from << swipe.travel;
    }
    EXPECT_EQ(game.lives(), 5);
}

TEST(SwipeDown, TheTeacherAnswersOnceToATapInHisUnscaledBox) {
    Game game;
    game.openQuestion("G25_1");
    EXPECT_THAT(game.texts(), testing::IsEmpty());  // no lives, no skip button
    const Sprite& teacher = *game.sprite("teacher.png");
    // Half the unscaled width from the centre is the right edge of the box, tested one unit to
    // either side.
    const Point edge = teacher.position() + Point{teacher.size().width / 2, 0};
    game.tap(edge + Point{1, 0});
    game.wait(1s);
    EXPECT_FALSE(game.showsAnswerPanel());

    game.tap(edge - Point{1, 0});
    game.tap(teacher.position());
    game.wait(1s);
    // Matches the whole list, so neither the miss nor the second tap may have added a sound.
    EXPECT_THAT(game.audio.effects, testing::ElementsAre("corrent.mp3"));
    EXPECT_EQ(game.lives(), 5);
}

}  // namespace
