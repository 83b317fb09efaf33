/*
 * Checks the questions answered by filling slots from a set of keys and then confirming. The
 * helper type() taps the keys and written() reads back what the slots hold, so a test can tell a
 * character that found a slot from one that did not. Slots fill in order, and confirming does
 * nothing until all are full.
 */
#include <gmock/gmock.h>

#include "tests/support/Walkthrough.h"

namespace {

using testing::Contains;

/// Taps keys by their captions, which are drawn above the same characters in the slots.
void type(Game& game, std::string_view characters) {
    // Goes by code points, because a Chinese character takes several bytes in UTF-8.
    for (const char32_t character : engine::decodeUtf8(characters)) {
        game.tapText(engine::encodeUtf8(character));
    }
}

/// What stands in the slots.
std::string written(const Game& game, std::string_view slotPicture = "jian2.png") {
    std::string text;
    for (const Sprite* slot : game.sprites(slotPicture)) {
        for (const auto& child : slot->children()) {
            // An empty slot has no child and adds nothing. A child that is not a label would throw
            // std::bad_cast.
            text += dynamic_cast<const Label&>(*child).text();
        }
    }
    return text;
}

TEST(PickAndConfirm, TheRiddleOfTheMothersNamesThePeopleOfItsAnswer) {
    Game game;
    game.openQuestion("G34");
    EXPECT_TRUE(game.showsText("34.  缪瑜和司空亮的母亲是谁?猜一句话"));
}

TEST(PickAndConfirm, JudgesOnlyFullSlotsAndKeepsAWrongAnswerUntilUndo) {
    Game game;
    game.openQuestion("G34");
    type(game, "既");
    game.tapText("确定");
    EXPECT_EQ(game.lives(), 5);

    // One slot is already taken, so the first character fills the second and the other finds no
    // room.
    type(game, "既何");
    EXPECT_EQ(written(game), "既既");
    game.tapText("确定");
    game.waitOutHit();
    game.tapText("确定");
    EXPECT_EQ(game.lives(), 3);
    EXPECT_EQ(written(game), "既既");

    game.tapText("撤销");
    EXPECT_EQ(written(game), "");
    type(game, "既何");
    game.tapText("确定");
    EXPECT_FALSE(game.showsAnswerPanel()) << "the hit is still playing";
    game.waitOutHit();
    game.tapText("确定");
    EXPECT_TRUE(game.showsAnswerPanel());
}

TEST(PickAndConfirm, ChangesNothingOnceSolved) {
    Game game;
    game.openQuestion("G41");
    solutionOf("G41").solve(game);
    // Undo, a key and a tap among the keys all come too late to change the 87.
    game.tapText("撤销");
    type(game, "1");
    game.tap({170, 183});
    EXPECT_EQ(written(game, "fang.png"), "87");
    EXPECT_THAT(game.audio.effects, Contains("corrent.mp3").Times(1));

    game.tapOk();
    for (const char* line : {"chooes--->2", "chooes--->11", "chooes--->12", "chooes--->88"}) {
        EXPECT_THAT(game.log, Contains(line));
    }
}

TEST(PickAndConfirm, NumberPuzzlesPrintTheDigitsThatFindASlot) {
    Game game;
    game.openQuestion("G42");
    testing::internal::CaptureStdout();
    type(game, "309");
    // There are two slots, so the 9 is not printed.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "3\n0\n");
}

TEST(PickAndConfirm, TheCoupletTakesFourteenCharactersInTwoRows) {
    Game game;
    game.openQuestion("G09");
    // Thirteen characters, one short of full, so confirming neither costs a life nor solves the
    // question.
    type(game, "处处红花红处处重重绿树绿重");
    game.tapText("确定");
    EXPECT_EQ(game.lives(), 5);
    EXPECT_FALSE(game.showsAnswerPanel());

    type(game, "重花");
    EXPECT_EQ(written(game), "处处红花红处处重重绿树绿重重");
    // Seven slots make a row, so index 7 is the first slot of the second one.
    EXPECT_EQ(centreOf(*game.sprites("jian2.png").at(7)), (Point{70, 576}));
    EXPECT_THAT(game.log, Contains("counts--->14").Times(1));
}

}  // namespace
