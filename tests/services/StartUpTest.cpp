/*
 * Checks what the game does between its launch and the menu: the defaults it saves, the timed
 * launch check that posts "jump", and the poll sent to Java afterwards. Time passes only as the
 * tests step the game, so moments are given as exact step numbers, 60 to the second. The log shows
 * the order of the writes, and the flushed save shows their result.
 */
#include <gmock/gmock.h>

#include "Classes/services/GameConfig.h"
#include "Classes/services/PlatformUtil.h"
#include "tests/support/Game.h"

namespace {

using engine::StoredValues;
using testing::ElementsAre;
using testing::IsEmpty;

// Compared character by character, so the spaces after the commas matter.
const std::string kPoll = R"({"group":"ad", "func":"checkAdWallScore", "attr":{}})";

// Turns "[engine] store hp=5" into "hp=5". Unlike the flushed map, this keeps the order and shows
// a key that is written twice.
std::vector<std::string> writesOf(const Game& game) {
    constexpr std::string_view kPrefix = "[engine] store ";
    std::vector<std::string> writes;
    for (const std::string& line : game.log) {
        if (line.starts_with(kPrefix)) {
            writes.push_back(line.substr(kPrefix.size()));
        }
    }
    return writes;
}

/// The steps since the launch at which "jump" is posted, in the first ten seconds.
std::vector<int> stepsOfJumps(Game& game) {
    std::vector<int> steps;
    // The launch has already taken step 1. The count goes up before each step, so the observer
    // sees the number of the step that is running.
    int now = 1;
    const auto observer = engine::notifications().observe("jump", [&] { steps.push_back(now); });
    while (++now <= 600) {
        game.step();
    }
    return steps;
}

TEST(StartUp, TheFirstRunSavesTheDefaults) {
    const Game game;
    EXPECT_EQ(game.screen(), "LoadingScene");
    EXPECT_THAT(writesOf(game),
                ElementsAre("LeftCoins_Number=5", "first_time=false", "mainpageAd=0", "sound=true",
                            "sex=0", "girlScore=0", "boyScore=0", "hp=5"));
    EXPECT_EQ(game.saveFile.flushed.size(), 8);
    // Looks only at the log from this line on, so the line must come before the write of hp. If it
    // is missing, the range is empty and the check fails.
    EXPECT_THAT(std::vector(std::ranges::find(game.log, "testttttt"), game.log.end()),
                testing::Contains("[engine] store hp=5"));
}

TEST(StartUp, ALaterRunOnlyRevivesACandidateWithoutLives) {
    Game game;
    // Neither value is the default, so a launch that wrote the defaults again would show in the
    // comparison below.
    game.save("LeftCoins_Number", 0);
    game.save("sound", false);
    // Lives of 0 or less become 5, and 1 is left alone.
    for (const auto& [before, after] : {std::pair{3, 3}, {1, 1}, {0, 5}, {-2, 5}}) {
        game.save("hp", before);
        StoredValues expected = game.saveFile.flushed;
        expected["hp"] = after;
        game.log.clear();
        game.relaunch();
        EXPECT_EQ(game.saveFile.flushed, expected);
        EXPECT_EQ(game.hasLogged("testttttt"), before != after);
    }
}

TEST(StartUp, TheBackgroundStopsTheClockAndNothingElse) {
    Game game;
    game.log.clear();
    game.application->onEnteredBackground();
    game.wait(60s);
    game.application->onEnteringForeground();
    EXPECT_THAT(game.log, IsEmpty());
    // The minute in the background did not count: the launch took step 1, and the jump still comes
    // at step 60.
    EXPECT_THAT(stepsOfJumps(game), ElementsAre(60));

    game.application->onEnteredBackground();
    EXPECT_EQ(game.audio.music, "MainBg.mp3");
    EXPECT_FALSE(game.audio.paused);
}

TEST(LaunchCheck, JumpsOnceAfterASecondWithTheHiddenSwitchOn) {
    Game game;
    EXPECT_FALSE(GameConfig::getInstance().getIsHidden());
    EXPECT_THAT(stepsOfJumps(game), ElementsAre(60));
    EXPECT_TRUE(GameConfig::getInstance().getIsHidden());
    EXPECT_EQ(game.screen(), "MenuScene");

    // Asking for the instance again must not start a second launch check.
    PlatformUtil::sharePlatformUtil();
    EXPECT_THAT(stepsOfJumps(game), IsEmpty());
}

TEST(LaunchCheck, GivesUpOnTheUpdateAtTheFifthTickAndStartsNoPoll) {
    Game game({.hiddenSwitch = false});
    game.application->onUpdateFinished(false, nullptr);
    // Five ticks of 60 steps each.
    EXPECT_THAT(stepsOfJumps(game), ElementsAre(300));
    game.wait(60s);
    EXPECT_THAT(game.java.commands, IsEmpty());
}

TEST(LaunchCheck, StartsThePollOnlyWithTheSwitchOffAndTheRegionCheckOver) {
    struct Case {
        bool hiddenSwitch;
        bool regionCheckOver;
        bool polls;
    };
    for (const Case& c : {Case{false, true, true}, {true, true, false}, {false, false, false}}) {
        Game game({.hiddenSwitch = c.hiddenSwitch});
        // Set by hand after the launch and before the first second is over, which is when the
        // launch check looks at it.
        GameConfig::getInstance().setIsInChina(c.regionCheckOver);
        game.wait(1s);
        GameConfig::getInstance().setIsInChina(true);  // too late to matter
        game.wait(29.9s);
        EXPECT_THAT(game.java.commands, IsEmpty());
        // Brings the time to 91 seconds. Polls every 30 seconds after the jump at 1 second fall at
        // 31, 61 and 91, so there was none at 30.9 and there are three now.
        game.wait(60.1s);
        EXPECT_EQ(game.java.commands, std::vector(c.polls ? 3 : 0, kPoll));
    }
}

}  // namespace
