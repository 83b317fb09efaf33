/*
 * Leads each candidate through the talk with the teacher that follows the registration, and checks
 * the feedback note that comes before a dialogue of its own. The saved sex and the boy's score
 * choose the script when the scene opens, so they are saved first. After that each touch on the
 * speech bubble brings the next line, and the touch on the last one opens the first question.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "Classes/registration/EndRegister.h"
#include "Classes/registration/Opinion.h"
#include "tests/support/Game.h"

namespace {

using Parts = std::vector<std::string>;

constexpr Point kOnBubble{320, 200};
constexpr Point kOnTeacher{280, 600};

/// What the mirror shows, from back to front.
Parts gagOnShow(const Game& game) {
    // Stays empty both when there is no mirror and when the mirror has no parts. A part that is
    // not a sprite would throw std::bad_cast and fail the test.
    Parts parts;
    if (const Sprite* mirror = game.sprite("cj.png")) {
        for (const auto& part : mirror->children()) {
            parts.push_back(dynamic_cast<Sprite&>(*part).picture().name);
        }
    }
    return parts;
}

TEST(Dialogue, EachCandidateHasAScriptWithItsGagsAndThenSitsTheExam) {
    struct Case {
        int sex;
        int boyScore;
        const char* photo;
        int lines;
        const char* lastLine;
        std::map<int, Parts> gags;
    };
    const Parts face{"heads_man.png"};
    const Parts hands{"hand_right.png", "hand_right_short.png", "body.png", "heads_man.png"};
    const Parts feet{"hand_right.png", "hand_right_short.png", "hand_right.png", "hand_left.png",
                     "body.png",       "heads_man.png"};
    std::vector<Case> cases{
        {0,
         199,
         "boy1_hp05.png",
         11,
         "别唧唧歪歪的，快滚去考试。",
         {{5, face}, {7, hands}, {9, feet}}},
        {0, 200, "boy1_hp05.png", 9, "只有我一个老湿啊！快去考试。", {{5, face}}},
        {1, 0, "boy2_hp05.png", 6, "........\n好吧，老湿赶快发卷考试吧。", {}},
        {2, 0, "girl2_hp05.png", 9, "只有我一个老湿啊！快去考试", {{5, {"head_girl.png"}}}},
        {3, 0, "girl1_hp05.png", 7, "别唧唧歪歪的，快滚去考试。", {}},
    };

    Game game;
    // Not const, because looking up a line without a gag inserts an empty list into the map, which
    // then stands for an empty mirror.
    for (Case& script : cases) {
        game.save("sex", script.sex);
        game.save("boyScore", script.boyScore);
        game.open<EndRegister>();
        for (int line = 0; line < script.lines; ++line) {
            SCOPED_TRACE(
                formatText("sex %d, score %d, line %d", script.sex, script.boyScore, line));
            ASSERT_EQ(game.screen(), "EndRegister");
            // The teacher opens the talk and the two take turns, so he has the even lines and the
            // candidate the odd ones.
            EXPECT_EQ(game.showsPicture("head_teacher.png"), line % 2 == 0);
            EXPECT_EQ(game.showsPicture(script.photo), line % 2 == 1);
            EXPECT_EQ(gagOnShow(game), script.gags[line]);
            EXPECT_EQ(game.showsText(script.lastLine), line == script.lines - 1);
            EXPECT_LT(game.text(game.texts().front())->size().width, 600);
            game.tap(kOnBubble);
        }
        EXPECT_EQ(game.screen(), "G01");
        EXPECT_TRUE(game.showsPicture(script.photo));
    }
}

TEST(Dialogue, OnlyATouchThatBeginsOnTheBubbleCounts) {
    Game game;
    game.open<EndRegister>();
    // This drag ends on the bubble but begins outside, so the opening line stays. The next one
    // begins on the bubble and counts wherever it ends.
    game.drag(kOnTeacher, kOnBubble);
    EXPECT_TRUE(game.showsText("...\n........\n..........."));
    game.drag(kOnBubble, kOnTeacher);
    game.tap(kOnBubble);
    EXPECT_TRUE(game.showsText("少年，不要害怕，我是一个好随和的人。"));
}

TEST(Dialogue, TheMusicChangesOnlyWithTheSoundOn) {
    Game game;
    game.save("sound", false);
    game.open<EndRegister>();
    EXPECT_NE(game.audio.music, "stage.mp3");

    // The setting is read when the scene opens, so the scene has to be opened again.
    game.save("sound", true);
    game.open<EndRegister>();
    EXPECT_EQ(game.audio.music, "stage.mp3");
    EXPECT_TRUE(game.audio.loops);
}

TEST(FeedbackNote, PulsesOnceAndMakesWayForTheDialogue) {
    Game game;
    game.open<Opinion>();
    // 0.4 s falls near the height of the pulse; by 0.7 s the picture is back at its own size and
    // rests there.
    game.wait(0.4s);
    EXPECT_GT(game.sprite("vrakko.png")->scale(), 1.6f);
    game.wait(0.3s);
    EXPECT_FLOAT_EQ(game.sprite("vrakko.png")->scale(), 1);

    game.tapText("完成");
    EXPECT_FALSE(game.showsText("意见书"));
    game.tap(kOnBubble);
    EXPECT_TRUE(game.showsPicture("head_man.png"));
}

}  // namespace
