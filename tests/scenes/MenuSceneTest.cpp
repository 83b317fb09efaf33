/*
 * Starts the game from the menu on a tablet's width and checks the shortcuts, which have handlers
 * but give no reaction to touches at their places.
 */
#include <gmock/gmock.h>

#include "Classes/scenes/MenuScene.h"
#include "Classes/services/GameConfig.h"
#include "tests/support/Game.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(MenuScene, StartLeadsToTheExamOrToTheRegistration) {
    for (const bool hiddenSwitch : {true, false}) {
        Game game({.width = kTabletWidth, .hiddenSwitch = hiddenSwitch});
        game.finishLoading();
        EXPECT_TRUE(GameConfig::isMenuShowing());

        // Clears what start-up has sent, so that closing the banner must be the one command of
        // leaving the menu.
        game.java.commands.clear();
        game.tap({game.w / 2, game.h / 2 - 80});
        EXPECT_EQ(game.screen(), hiddenSwitch ? "G01" : "AnswerScene");
        EXPECT_FALSE(GameConfig::isMenuShowing());
        EXPECT_THAT(game.java.commands, ElementsAre(HasSubstr("closeBanner")));
    }
}

TEST(MenuScene, ShortcutsAreWiredButOutOfReach) {
    Game game;
    game.finishLoading();
    game.java.commands.clear();
    game.log.clear();
    // An empty log after the four taps shows that no handler ran.
    for (const Point place : {Point{567, 996}, Point{120, 76}, Point{320, 76}, Point{520, 76}}) {
        game.tap(place);
    }
    EXPECT_THAT(game.log, IsEmpty());

    // The handler goes by the tag alone, so a bare node stands in for the button. Of the three
    // tags just one sends a command, as the exact list at the end shows.
    for (const auto& [tag, line] : {std::pair{6, "发现"}, {7, "free"}, {11, "在线攻略"}}) {
        Node shortcut;
        shortcut.setTag(tag);
        MenuScene::menuBtn(shortcut);
        EXPECT_TRUE(game.hasLogged(line)) << tag;
    }
    EXPECT_THAT(game.java.commands, ElementsAre(HasSubstr("openAdWall")));
}
