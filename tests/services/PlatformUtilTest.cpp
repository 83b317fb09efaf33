/*
 * Checks the bridge between the game and its Java part in both directions. Outwards, each
 * operation becomes one JSON command, which the fake Java part records and the log repeats; some
 * need a network and otherwise show a toast. Inwards, coins arrive on other threads, are posted to
 * the main thread and change the saved balance there. The later tests cover the limits of int, the
 * moments when no frame is running, and several threads at once.
 */
#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "Classes/services/GameConfig.h"
#include "Classes/services/GetCoin.h"
#include "Classes/services/PlatformUtil.h"
#include "tests/support/Game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Commands = std::vector<std::string>;

const std::string kPoll = R"({"group":"ad", "func":"checkAdWallScore", "attr":{}})";
const std::string kCloseBanner = R"({"group":"closeBanner", "func":"", "attr":{}})";

// Clears the record first, so the result holds what this one operation sent and nothing from
// start-up or an earlier call.
Commands commandsOf(Game& game, const std::function<void()>& operation) {
    game.java.commands.clear();
    operation();
    return game.java.commands;
}

/// As the Java part's thread does.
void sendCoins(int amount) {
    engine::postToMainThread([amount] { PlatformUtil::callbackAddCoin(amount); });
}

TEST(Command, TextsAreExact) {
    const std::vector<std::pair<std::function<void()>, std::string>> commands{
        {GetCoin::jumpToWall, R"({"group":"ad", "func":"openAdWall", "attr":{"index":0}})"},
        {PlatformUtil::openYMAl, R"({"group":"ad", "func":"openAdWall", "attr":{"index":1}})"},
        {PlatformUtil::openDRAl, R"({"group":"ad", "func":"openAdWall", "attr":{"index":2}})"},
        {[] { PlatformUtil::openAdWall(AdWallID::revive); },
         R"({"group":"ad", "func":"openAdWall", "attr":{"index":0}})"},
        {PlatformUtil::checkAdWallScore, kPoll},
        {PlatformUtil::closeBarnerAd, kCloseBanner},
        {[] { GameConfig::updateTheAB(0); }, kCloseBanner},
        {PlatformUtil::feedback, R"({"group":"about", "func":"feedback", "attr":{}})"},
        {PlatformUtil::isCN, R"({"group":"language", "func":"language", "attr":{}})"},
        {[] { PlatformUtil::toast("100%s 好"); },
         R"({"group":"toast", "func":"toast", "attr":{"message":"100%s 好"}})"},
        {[] { PlatformUtil::openUrl("http://a.invalid/b"); },
         R"({"group":"about", "func":"forward", "attr":{"url":"http://a.invalid/b"}})"},
    };
    Game game;
    for (const auto& [operation, text] : commands) {
        EXPECT_THAT(commandsOf(game, operation), ElementsAre(text));
        EXPECT_TRUE(game.hasLogged("[engine] java " + text));
    }
}

TEST(Command, WithoutANetworkThePlayerGetsAToastInstead) {
    Game game;
    const auto openStore = [] { PlatformUtil::openAppStoreUrl("url"); };
    // With a network neither operation sends a command, so the toasts below come from the lost
    // connection alone.
    EXPECT_THAT(commandsOf(game, PlatformUtil::comment), IsEmpty());
    EXPECT_THAT(commandsOf(game, openStore), IsEmpty());

    game.network.connected = false;
    const Commands toast{
        R"({"group":"toast", "func":"toast", "attr":{"message":"您的网络好像挂了，弄好了再试"}})"};
    EXPECT_EQ(commandsOf(game, PlatformUtil::comment), toast);
    EXPECT_EQ(commandsOf(game, openStore), toast);
    EXPECT_EQ(commandsOf(game, [] { PlatformUtil::openUrl("url"); }), toast);
}

TEST(Command, AMissingJavaMethodDropsACommandAndSaysYesToAQuestion) {
    Game game;
    EXPECT_FALSE(PlatformUtil::isCN());
    game.java.answer = true;
    EXPECT_TRUE(PlatformUtil::isCN());

    game.java.answer = false;
    game.java.hasMethods = false;
    // The fake answer is false here, so the yes comes from the failed lookup of the method.
    EXPECT_TRUE(PlatformUtil::isCN());
    EXPECT_THAT(commandsOf(game, PlatformUtil::feedback), IsEmpty());
}

TEST(Poll, RemovesTheAdsFrom200CoinsHeldAndSpent) {
    struct Case {
        int coins;
        int boy;
        int girl;
        bool removes;
    };
    // The sum of coins and both scores decides: 150 + 49 = 199 keeps the ads, 150 + 50 = 200
    // removes them. The last two rows need a sum wider than int: in 32 bits INT_MAX + INT_MAX + 2
    // would wrap to 0 and keep the ads, and INT_MIN - 1 would wrap to INT_MAX and remove them.
    for (const Case& c : {Case{150, 49, 0, false},
                          {150, 50, 0, true},
                          {-1, 1, 200, true},
                          {INT_MAX, INT_MAX, 2, true},
                          {INT_MIN, -1, 0, false}}) {
        Game game;
        game.save("LeftCoins_Number", c.coins);
        game.save("boyScore", c.boy);
        game.save("girlScore", c.girl);
        // The banner is closed at each poll, not just at the one that removes the ads.
        for (int poll = 0; poll < 2; ++poll) {
            EXPECT_EQ(commandsOf(game, [] { PlatformUtil::requstCoinSynchronous(30); }),
                      (c.removes ? Commands{kCloseBanner, kPoll} : Commands{kPoll}));
        }
        EXPECT_EQ(game.saved("RemoveAd_key") == 1, c.removes);
    }
}

TEST(Coins, TheBalanceMayBeNegativeAndStopsAtTheEndsOfInt) {
    Game game;
    // Starts from the five coins of a first run, so 25 makes 30 and -50 makes -20. INT_MIN added
    // to -20 stops at INT_MIN; INT_MAX then gives -1, once more gives INT_MAX - 1, and 2 more stop
    // at INT_MAX.
    for (const auto& [amount, balance] : {std::pair{25, 30},
                                          {-50, -20},
                                          {INT_MIN, INT_MIN},
                                          {INT_MAX, -1},
                                          {INT_MAX, INT_MAX - 1},
                                          {2, INT_MAX}}) {
        PlatformUtil::callbackAddCoin(amount);
        EXPECT_EQ(game.coins(), balance);
        EXPECT_EQ(game.log.back(), std::to_string(balance));
    }
}

TEST(Coins, NoneIsLostBeforeStartUpInTheBackgroundOrAtTheExit) {
    // Posted before there is a game, so the coins have to wait in the queue until one starts. The
    // join makes sure that they are in it.
    std::thread(sendCoins, 100).join();
    Game game;
    EXPECT_EQ(game.coins(), 105) << "on top of the first run's five";

    game.application->onEnteredBackground();
    std::thread(sendCoins, 20).join();
    game.step();
    EXPECT_EQ(game.coins(), 125);

    std::thread(sendCoins, 3).join();
    // No step runs between the posting and the end of the game, so the coins must be booked on the
    // way out.
    game.relaunch();
    EXPECT_EQ(game.coins(), 128);
}

TEST(Coins, OtherThreadsEarnAndAskWhileTheGameLaunchesAndSpends) {
    constexpr int kRounds = 500;
    // The asker stops as soon as the menu shows, so it would have nothing to do if the flag were
    // still set from an earlier game.
    EXPECT_FALSE(GameConfig::isMenuShowing());
    const auto earn = [] {
        for (int i = 0; i < kRounds; ++i) {
            sendCoins(30);
            std::this_thread::yield();
        }
    };
    const auto awaitMenu = [](const std::stop_token& stop) {
        while (!GameConfig::isMenuShowing() && !stop.stop_requested()) {
            std::this_thread::yield();
        }
    };
    // Declared before the game, so it asks from before the launch on. If the menu never shows, the
    // destructor of std::jthread requests the stop that ends the loop.
    const std::jthread asker(awaitMenu);
    std::jthread first(earn);
    std::jthread second(earn);

    Game game;
    for (int i = 0; i < kRounds; ++i) {
        // Spending happens on the main thread and may run ahead of the earnings, so the balance
        // can be negative for a while.
        PlatformUtil::callbackAddCoin(-50);
        game.step();
    }
    first.join();
    second.join();
    // Books what the two threads posted after the last step of the loop. In the end 5 + 500 * 10 =
    // 5005 coins must be there; a lost or doubled posting would shift the sum by 30.
    game.step();
    EXPECT_EQ(game.coins(), 5 + kRounds * (30 + 30 - 50));
    EXPECT_TRUE(GameConfig::isMenuShowing());
}

TEST(AdPoints, AddUpWithoutAFlush) {
    const Game game;
    PlatformUtil::alCallback(3);
    PlatformUtil::alCallback(4);
    EXPECT_EQ(GameConfig::queryCurrentPoints(), 7);
    // The points are counted in memory: the query gives 3 + 4 = 7 while the save still has none.
    EXPECT_EQ(game.saved("AdPoints"), 0);
}

}  // namespace
