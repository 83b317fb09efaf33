/*
 * Checks the questions whose answer is a button hidden at a given place. Tapping it starts a pulse
 * that ends in the answer panel, and the tests follow that pulse step by step through the button's
 * scale. Each Member supplies the screen, the hidden target and an ordinary wrong option as the
 * decoy.
 */
#include <gmock/gmock.h>

#include "tests/support/Game.h"

namespace {

using testing::Contains;

struct Member {
    const char* screen;
    Point target;
    Point decoy;
    /// Whether the target still responds after the first tap.
    bool staysLive;
};

class HiddenAnswerQuestion : public testing::TestWithParam<Member> {
protected:
    HiddenAnswerQuestion() { game.openQuestion(member.screen); }

    /// The scale of whichever button stands at the target's place.
    [[nodiscard]] float targetScale() const {
        // Stays 0 if no button stands exactly there, which fails both scale checks.
        float scale = 0;
        stage().scene()->walk([&](Node& node) {
            if (dynamic_cast<MenuItem*>(&node) != nullptr && node.position() == member.target) {
                scale = node.scale();
            }
        });
        return scale;
    }

    const Member& member = GetParam();
    Game game;
};

TEST_P(HiddenAnswerQuestion, PulsesWithTheDecoysDeadAndThenRevealsOnce) {
    game.tap(member.target);
    game.tap(member.decoy);
    game.step(22);
    EXPECT_NEAR(targetScale(), 1.8f, 0.01f);

    // A second tap at the peak must not delay the panel, which is due 11 steps later.
    game.tap(member.target);
    game.step(10);
    EXPECT_FALSE(game.showsAnswerPanel());
    game.step();
    EXPECT_TRUE(game.showsAnswerPanel());
    game.step(12);
    // The second tap was 23 steps ago. A target that is still live has pulsed up to 1.8 again,
    // while a dead one has settled at 1.
    EXPECT_NEAR(targetScale(), member.staysLive ? 1.8f : 1, 0.01f);

    game.tap(member.target);
    game.wait(1s);
    EXPECT_THAT(game.audio.effects, Contains("corrent.mp3").Times(1));
    EXPECT_EQ(game.lives(), 5);
}

TEST_P(HiddenAnswerQuestion, IgnoresTheTargetDuringAHit) {
    game.tap(member.decoy);
    game.tap(member.target);
    game.wait(1s);
    EXPECT_FALSE(game.showsAnswerPanel());

    // The ignored target must not have switched the options off, so this costs a second life.
    game.tap(member.decoy);
    EXPECT_EQ(game.lives(), 3);
}

INSTANTIATE_TEST_SUITE_P(Exam, HiddenAnswerQuestion,
                         testing::Values(Member{"G02", {80, 956}, {320, 436}, true},
                                         Member{"G03", {145, 809}, {320, 356}, true},
                                         Member{"G04", {40, 976}, {40, 204}, true},
                                         Member{"G16", {470, 956}, {320, 376}, false},
                                         Member{"G17", {140, 956}, {320, 736}, false}),
                         [](const auto& row) { return row.param.screen; });

}  // namespace
