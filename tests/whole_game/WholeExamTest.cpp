/*
 * Plays the exam from the menu to the winning scene and back, at a phone's and a tablet's width,
 * using the walkthrough's solutions.
 */
#include <gtest/gtest.h>

#include "tests/support/Walkthrough.h"

namespace {

class WholeExam : public testing::TestWithParam<float> {};

TEST_P(WholeExam, IsPassedByTouchesAloneWithoutLosingALife) {
    Game game({.width = GetParam()});
    game.finishLoading();
    game.tapPicture("ks.png");

    for (const Solution& solution : walkthrough()) {
        // Stops at the first wrong screen, because the later solutions fit only their own.
        ASSERT_EQ(game.screen(), solution.screen);
        EXPECT_EQ(game.audio.music, "AnswerBg.mp3");
        solution.solve(game);
        // Screens without a panel have already moved on by now.
        if (game.showsAnswerPanel()) {
            game.tapOk();
        }
        ASSERT_EQ(game.lives(), 5) << solution.screen;
    }

    ASSERT_EQ(game.screen(), "WinScene");
    EXPECT_EQ(game.audio.music, "Win.mp3");
    game.tapPicture("zhuye.png");
    EXPECT_EQ(game.screen(), "MenuScene");
    EXPECT_EQ(game.audio.music, "MainBg.mp3");
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, WholeExam, testing::Values(kPhoneWidth, kTabletWidth));

}  // namespace
