/*
 * Checks the two questions whose answer lies under a picture that has to be dragged away. The
 * shared tests run for both the note and the tape, and isNote() picks the expected result where
 * they differ. A drag uncovers the answer once it passes the limit, and a tap on the answer then
 * brings the panel after a pulse.
 */
#include <gmock/gmock.h>

#include "tests/support/Game.h"

namespace {

struct Covered {
    const char* screen;
    const char* picture;
    const char* answer;
    Point place;
    /// The longest drag that uncovers nothing.
    Point limit;
    Point decoy;
};

constexpr Covered kNote{"G05", "zhe.png", "过关", {260, 852}, {40, 40}, {320, 656}};
constexpr Covered kTape{"G46", "bao.png", "这道题我承包了！", {320, 556}, {110, 60}, {320, 736}};
constexpr Point kAside{150, 250};

class UncoverAndTap : public testing::TestWithParam<Covered> {
protected:
    UncoverAndTap() { game.openQuestion(question.screen); }

    // Compares the text, as comparing the two const char pointers would only compare addresses.
    [[nodiscard]] bool isNote() const { return std::string_view(question.screen) == kNote.screen; }
    [[nodiscard]] Point cover() const { return centreOf(*game.sprite(question.picture)); }

    const Covered& question = GetParam();
    Game game;
};

TEST_P(UncoverAndTap, TheAnswerShowsForGoodOnceTheDragPassesTheLimitOnEitherAxis) {
    // For the note these are 41 to the right and 41 down, one more than its limit on a single
    // axis.
    for (const Point beyond : {Point{question.limit.x + 1, 0}, Point{0, -question.limit.y - 1}}) {
        game.openQuestion(question.screen);
        game.press(question.place);
        game.moveTo(question.place + question.limit);
        // The finger has now crossed twice the limit, but distance counts from where it landed, so
        // nothing shows.
        game.moveTo(question.place - question.limit);
        EXPECT_FALSE(game.showsText(question.answer));
        game.moveTo(question.place + beyond);
        game.moveTo(question.place);
        game.release(question.place);
        EXPECT_TRUE(game.showsText(question.answer));
    }
}

TEST_P(UncoverAndTap, TheDragIsMeasuredFromTheFirstTouchOnThePaper) {
    game.tap({30, 300});
    // The drag itself is only 2 long. Measured from the earlier tap at {30, 300}, the note's
    // travel is 232 by 552, far past its limit of 40.
    game.drag(question.place, question.place + Point{2, 0});
    EXPECT_TRUE(game.showsText(question.answer));
}

TEST_P(UncoverAndTap, TheNoteLogsItsTravelWithASignAndTheTapeWithout) {
    game.drag(question.place, question.place + Point{-7, 3}, 1);
    EXPECT_TRUE(game.hasLogged(isNote() ? "x--->-7.000000" : "x--->7.000000"));
    EXPECT_TRUE(game.hasLogged("y--->3.000000"));
}

TEST_P(UncoverAndTap, EveryDragHasToBeginOnTheCover) {
    // An earlier touch on the cover must not let the next drag, which begins on bare paper, carry
    // it along.
    game.tap(question.place);
    game.drag({30, 300}, question.place + kAside);
    EXPECT_EQ(game.sprite(question.picture)->position(), question.place);
    EXPECT_FALSE(game.showsText(question.answer));
}

TEST_P(UncoverAndTap, TheOptionsGoDeadWhileTheAnswerPulses) {
    game.drag(question.place, question.place + kAside);
    game.tap(question.place);
    game.tap(question.decoy);
    EXPECT_FALSE(game.showsAnswerPanel());
    game.wait(0.6s);
    EXPECT_TRUE(game.showsAnswerPanel());
    EXPECT_EQ(game.lives(), 5);
}

TEST_P(UncoverAndTap, AHitFreezesTheNoteButOnlyTheAnswerUnderTheTape) {
    game.drag(question.place, question.place + kAside);
    const Point before = cover();
    game.tap(question.decoy);

    // Falls within the hit: the note stays where it was, while the tape follows the finger.
    game.drag(before, {320, 250});
    EXPECT_EQ(cover() == before, isNote());
    // Still during the hit, and here the roles are reversed: the note's answer counts and the
    // tape's does not.
    game.tap(question.place);
    game.waitOutHit();
    EXPECT_EQ(game.showsAnswerPanel(), isNote());
}

TEST(Tape, ComesBackFromAnOptionOnlyWhileTheAnswerIsHidden) {
    Game game;
    game.openQuestion(kTape.screen);
    const Sprite& tape = *game.sprite(kTape.picture);
    // 55 is within the tape's limit of 60, so the answer stays hidden and the tape returns to its
    // place.
    game.drag(kTape.place, kTape.place + Point{0, 55});
    EXPECT_EQ(tape.position(), kTape.place);

    // This drag goes 180 up, which uncovers the answer, so the tape stays on the option.
    game.drag(kTape.place, kTape.decoy);
    EXPECT_EQ(tape.position(), kTape.decoy);
    EXPECT_TRUE(game.showsText(kTape.answer));
    EXPECT_EQ(game.lives(), 5);
}

INSTANTIATE_TEST_SUITE_P(Exam, UncoverAndTap, testing::Values(kNote, kTape),
                         [](const auto& covered) { return covered.param.screen; });

}  // namespace
