/*
 * Checks how the configuration reads and writes the save. Getters look into the save at each call,
 * and setters flush what they change at once, though some calls leave nothing to flush. Parameters
 * received online are kept in the same store as texts and are turned into numbers when asked for.
 * The fixture begins with an empty record of flushes, so each test sees just its own.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Classes/services/GameConfig.h"
#include "tests/support/Game.h"

namespace {

using engine::StoredValues;

class Config : public testing::Test {
protected:
    // Drops what start-up itself has flushed.
    Config() { flushes(); }

    /// What has been flushed since the last call.
    StoredValues flushes() { return std::exchange(game.saveFile.flushed, {}); }

    // Not a first run, so the save starts without the five coins a new player gets.
    Game game{{.saved = {{"first_time", false}}}};
    GameConfig& config = GameConfig::getInstance();
};

TEST_F(Config, ReadsTheSaveAtEveryCall) {
    EXPECT_EQ(config.getCoins(), 0);
    EXPECT_EQ(config.getTipNums(), 1);
    EXPECT_FALSE(config.getIsRemoveAD());
    // Written past the configuration, so a value it had remembered would show up as the old one
    // below.
    game.save("LeftCoins_Number", -3);
    game.save("TipNums_Number", 4);
    game.save("RemoveAd_key", true);
    EXPECT_EQ(config.getCoins(), -3);
    EXPECT_EQ(config.getTipNums(), 4);
    EXPECT_TRUE(config.getIsRemoveAD());
}

TEST_F(Config, FlushesEachChangeUnderItsKeyAtOnce) {
    // The rows run in this order on one save and build on each other. Setting 10 gold coins
    // flushes nothing, yet adding 5 flushes 15, and adding INT_MAX to that stops at INT_MAX.
    // Adding 0 is silent for gold and strength, but for mileage it is flushed.
    const std::vector<std::pair<std::function<void()>, StoredValues>> changes{
        {[&] { config.setCoins(-3); }, {{"LeftCoins_Number", -3}}},
        {[&] { config.setTipNums(2); }, {{"TipNums_Number", 2}}},
        {[&] { config.setIsRemoveAD(true); }, {{"RemoveAd_key", true}}},
        {[&] { config.setRanking(7); }, {{"Ranking", 7}}},
        {[&] { config.setMuteState(false); }, {}},
        {[&] { config.setMuteState(true); }, {{"GameIsMuteState", true}}},
        {[&] { config.setGoldCoinAmount(10); }, {}},
        {[&] { config.addGoldCoin(0); }, {}},
        {[&] { config.addGoldCoin(5); }, {{"GoldCoin", 15}}},
        {[&] { config.addGoldCoin(INT_MAX); }, {{"GoldCoin", INT_MAX}}},
        {[&] { config.addPhysicalStrength(0); }, {}},
        {[&] { config.addPhysicalStrength(-2); }, {{"PhysicalStrength", -2}}},
        {[&] { config.addMileage(0); }, {{"Mileage", 0}}},
        {[] { GameConfig::setOnlineParam("motto", "歪"); }, {{"motto", "歪"}}},
    };
    for (const auto& [change, expected] : changes) {
        change();
        EXPECT_EQ(flushes(), expected);
    }
    EXPECT_EQ(config.getRanking(), 7);
    EXPECT_EQ(GameConfig::getStringByOnlineParam("motto", "none"), "歪");
    EXPECT_EQ(GameConfig::getStringByOnlineParam("other", "none"), "none");
    // Online parameters share their keys with the settings, so the ranking set above is found here
    // as a number.
    EXPECT_EQ(GameConfig::getIntByOnlineParam("Ranking", 1), 7);
}

TEST_F(Config, AnOnlineParameterIsANumberOnlyIfItsWholeTextIsOne) {
    // Differs from the numbers in the texts: a 5 read from "5x" would not pass for the fallback.
    // The last text is a number, but too large for an int.
    constexpr int kFallback = 9;
    for (const auto& [text, number] : {std::pair{"5", 5},
                                       {"-3", -3},
                                       {"", kFallback},
                                       {"5x", kFallback},
                                       {"99999999999", kFallback}}) {
        GameConfig::setOnlineParam("n", text);
        EXPECT_EQ(GameConfig::getIntByOnlineParam("n", kFallback), number) << text;
    }
}

TEST_F(Config, OnlyASuccessfulUpdateRunsTheOnlineConfiguration) {
    // The failure comes first, because success sets the flag that must still be unset here.
    config.onUpdateFinished(false, nullptr);
    EXPECT_FALSE(config.getIsHidden());
    EXPECT_TRUE(game.hasLogged("bage"));
    config.onUpdateFinished(true, nullptr);
    EXPECT_TRUE(config.getIsHidden());
    EXPECT_TRUE(game.hasLogged("成功"));
}

}  // namespace
