/*
 * Checks three questions whose four options come with a twist: a page turned upside down, an
 * explanation long enough to crowd its board, and a bird whose leg is bared by the right answer.
 * Each test opens its own question and looks at the scene's nodes for angles, boxes and pictures.
 */
#include <gmock/gmock.h>

#include "tests/support/Game.h"

namespace {

TEST(UpsideDownQuestion, ShowsOnlyTheRightOptionUpright) {
    Game game;
    game.openQuestion("G06");
    const char* question = "6.  Answer this question upside_down";
    for (const char* text : {question, "REBMUCUC", "K", "ALRIEHT"}) {
        // toScreen() gives the angle on the screen, so a turn inherited from a parent counts as
        // well.
        EXPECT_EQ(game.text(text)->toScreen().degrees, 180) << text;
    }
    EXPECT_EQ(game.text("FINE")->toScreen().degrees, 0);
    EXPECT_LT(centreOf(*game.text(question)).y, centreOf(*game.text("FINE")).y);
}

TEST(BearQuestion, FitsItsLongExplanationOnTheDimmedBoardClearOfOk) {
    Game game;
    game.openQuestion("G30");
    game.tapText("黑色，黑熊");

    const Sprite& board = *game.sprite("kuang.png");
    const Rect ok = screenBoxOf(*game.sprite("btn_tick.png"));
    board.children().front()->walk([&](const Node& character) {
        const Rect cell = Rect::around(centreOf(character), {character.size().width, 36});
        // Text runs to the right and downwards, so a character's lower right corner is the first
        // to leave the board.
        EXPECT_TRUE(screenBoxOf(board).contains({cell.right(), cell.y})) << cell;
        EXPECT_FALSE(ok.intersects(cell)) << cell;
    });
    EXPECT_TRUE(std::ranges::any_of(board.parent()->children(), [](const auto& child) {
        return dynamic_cast<ColorLayer*>(child.get()) != nullptr && child->isShown();
    }));
}

TEST(BirdLegQuestion, BaresALegOnceAndThenPointsAtIt) {
    Game game;
    game.openQuestion("G33");
    game.tapText("麻雀");
    game.tapText("...");
    EXPECT_TRUE(game.showsPicture("birdfoot.png")) << "the hit is still playing";

    game.waitOutHit();
    game.tapText("...");
    EXPECT_FALSE(game.showsPicture("birdfoot.png"));
    EXPECT_TRUE(game.showsPicture("lufoot01.png"));
    EXPECT_TRUE(game.showsAnswerPanel());

    // Tapping again must not play the leg a second time, hence the single lufoot05.png at the end.
    game.tapText("...");
    game.wait(0.75s);
    EXPECT_FALSE(game.showsPicture("finger.png"));
    game.wait(0.1s);
    EXPECT_TRUE(game.showsPicture("finger.png"));
    EXPECT_TRUE(game.showsText("你特么的看着我的脚，能知道我的名字么？"));
    EXPECT_THAT(game.sprites("lufoot05.png"), testing::SizeIs(1));
}

}  // namespace
