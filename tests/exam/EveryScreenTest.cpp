/*
 * Plays the exam screen by screen, once by answering and once by skipping, and checks that each
 * way leads to the right next screen. Every test takes an index into walkthrough(), whose entry
 * supplies the screen, its solution and, for some, a wrong answer to try first. The entry after it
 * names the screen expected next.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "Classes/ui/Widgets.h"
#include "tests/support/Walkthrough.h"

namespace {

bool showsDimmer() {
    return std::ranges::any_of(shown<ColorLayer>(), [](const ColorLayer* layer) {
        // Compared by colour, since a screen may show other colour layers that are not the dimmer.
        return layer->color() == makeDimmer()->color();
    });
}

bool showsExplanation(const Game& game) {
    const Sprite* panel = game.sprite("kuang.png");
    return std::ranges::any_of(shown<Label>(), [panel](const Label* label) {
        return label->parent() == panel && !label->text().empty();
    });
}

class EveryScreen : public testing::TestWithParam<std::size_t> {
protected:
    static std::string screenAt(std::size_t place) {
        // After the last question comes the winning screen, so an index one past the end is valid
        // here.
        return place < walkthrough().size() ? walkthrough()[place].screen : "WinScene";
    }

    const Solution& solution = walkthrough()[GetParam()];
    const std::string next = screenAt(GetParam() + 1);
    Game game;
};

TEST_P(EveryScreen, TakesALifeForAWrongAnswerAndLeadsOnAfterTheRightOne) {
    // These lead straight on when solved, so there is no panel to check and no OK to tap.
    const std::set<std::string> withoutPanel{"G18", "G18_01", "G25"};
    game.openQuestion(solution.screen);
    if (solution.blunder) {
        solution.blunder(game);
        EXPECT_EQ(game.lives(), 4);
        game.waitOutHit();
    }
    // Either 4 or 5, depending on whether there was a blunder. The right answer must leave it
    // unchanged.
    const int lives = game.lives();
    ASSERT_FALSE(game.showsAnswerPanel());
    EXPECT_FALSE(showsDimmer());

    solution.solve(game);
    if (!withoutPanel.contains(solution.screen)) {
        ASSERT_TRUE(game.showsAnswerPanel());
        EXPECT_TRUE(showsDimmer());
        // The bird's retort takes the place of an explanation.
        EXPECT_EQ(showsExplanation(game), game.screen() != "G33");
        EXPECT_THAT(game.audio.effects, testing::Contains("corrent.mp3").Times(1));
        game.tapOk();
    }
    EXPECT_EQ(game.screen(), next);
    EXPECT_EQ(game.lives(), lives);
}

TEST_P(EveryScreen, SkipsToTheNextQuestion) {
    // Skipping passes over the remaining parts of a question: G18 goes to G19, not to G18_01.
    const std::map<std::string, std::string> exceptions{
        {"G18", "G19"}, {"G18_01", "G19"}, {"G25", "G26"}, {"G25_1", "G25_1"}};  // no skip button
    game.openQuestion(solution.screen);
    game.tapSkip();
    EXPECT_EQ(game.screen(),
              exceptions.contains(solution.screen) ? exceptions.at(solution.screen) : next);
    EXPECT_EQ(game.lives(), 5);
}

INSTANTIATE_TEST_SUITE_P(Exam, EveryScreen, testing::Range<std::size_t>(0, walkthrough().size()),
                         [](const auto& place) { return walkthrough()[place.param].screen; });

}  // namespace
