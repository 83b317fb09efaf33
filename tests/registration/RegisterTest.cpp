/*
 * Draws the candidate's name with the die on the first page of the registration. Each roll takes
 * 0.6 s and uses up one of three chances, and the names come in a fixed order. The exam button
 * leads on only when at least one roll has been made and none is running, which the tests detect
 * by the title of the page that follows.
 */
#include <gmock/gmock.h>

#include "Classes/registration/AnswerScene.h"
#include "tests/support/Game.h"

namespace {

struct NameDraw : testing::Test {
    NameDraw() { game.open<AnswerScene>(); }

    // Goes by place and not by picture, since the die changes its picture while it rolls.
    void tapDie() { game.tap({520, 648}); }
    void roll() {
        tapDie();
        game.wait(0.6s);
    }
    [[nodiscard]] bool hasLeft() const { return game.showsText("请选择性别:"); }

    Game game;
};

TEST_F(NameDraw, ThreeRollsGiveThreeNamesAndTheLastOneStays) {
    EXPECT_EQ(game.text("摇色子,抽名字")->color(), kGrey);
    EXPECT_TRUE(game.showsText("还剩下3次机会"));

    for (const auto& [name, chances] : {std::pair{"逗逼", "还剩下2次机会"},
                                        {"傻帽", "还剩下1次机会"},
                                        {"憨豆", "命名随意,免费不易\n且行且珍惜！！！   "}}) {
        roll();
        ASSERT_TRUE(game.showsText(name)) << name;
        EXPECT_EQ(game.text(name)->color(), kBlack);
        EXPECT_TRUE(game.showsText(chances)) << chances;
    }

    // With no chance left the die stays still, so none of the rolling pictures appears.
    tapDie();
    EXPECT_FALSE(game.showsPicture("01.png"));
    game.tapText("我要考试");
    EXPECT_TRUE(hasLeft());
}

TEST_F(NameDraw, ATapOnTheRollingDieNeitherProlongsNorRepeatsTheRoll) {
    tapDie();
    game.wait(0.3s);
    EXPECT_TRUE(game.showsPicture("05.png"));
    // Were the roll to start over here, the name would come at 0.9 s and not at 0.6 s. Were the
    // tap kept for later, the further second of waiting would use up another chance.
    tapDie();
    game.wait(0.2s);
    EXPECT_FALSE(game.showsText("逗逼"));
    game.wait(0.1s);
    EXPECT_TRUE(game.showsText("逗逼"));
    game.wait(1s);
    EXPECT_TRUE(game.showsText("还剩下2次机会"));
}

TEST_F(NameDraw, TheExamButtonWantsAFinishedRoll) {
    game.press({320, 516});
    EXPECT_TRUE(game.showsPicture("dianji.png"));
    game.release({320, 516});
    game.wait(0.4s);
    // A tap before the first roll makes the hint swell instead of leading on.
    EXPECT_NEAR(game.text("摇色子,抽名字")->scale(), 1.2, 0.05);
    EXPECT_TRUE(game.showsPicture("anjian1.png"));
    EXPECT_FALSE(game.showsPicture("dianji.png"));

    roll();
    // One name is already drawn, but the second roll is still running and holds the button.
    tapDie();
    game.tapText("我要考试");
    EXPECT_FALSE(hasLeft());

    game.wait(0.6s);
    game.tapText("我要考试");
    EXPECT_TRUE(hasLeft());
    EXPECT_FALSE(game.showsText("傻帽"));
}

TEST_F(NameDraw, TheUndoButtonFleesAndUndoesNothing) {
    roll();
    // Each call is one tap and one flight, so the order of the checks below is the order of the
    // flights: to 0.3 of the width, to 0.6 of it, and then off the screen.
    const auto chase = [this] {
        game.tapPicture("anjian2.png");
        game.wait(0.1s);
        return screenBoxOf(*game.sprite("anjian2.png"));
    };

    EXPECT_NEAR(chase().centre().x, 0.3 * game.w, 0.1);
    EXPECT_FALSE(game.showsText("放弃吧，你是点不到撤销的"));
    EXPECT_NEAR(chase().centre().x, 0.6 * game.w, 0.1);
    EXPECT_TRUE(game.showsText("放弃吧，你是点不到撤销的"));
    EXPECT_LT(chase().top(), 0);
    EXPECT_TRUE(game.showsText("逗逼"));
}

}  // namespace
