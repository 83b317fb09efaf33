/*
 * Keeps the game's shared state in one instance, created on first use, and writes much of it
 * through to the store. Coins, tips and the advertisement switch are read afresh by their getters,
 * with the fields as mere copies. The counters work the other way round: the field leads and the
 * store receives it. Online parameters have no field and live in the store alone.
 */
#include "Classes/services/GameConfig.h"

#include <charconv>
#include <memory>

#include "Classes/services/Keys.h"
#include "Classes/services/PlatformUtil.h"
#include "Classes/services/Saturating.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/storage/Store.h"

using engine::store;

namespace {

std::unique_ptr<GameConfig> sharedConfig;

}  // namespace

GameConfig& GameConfig::getInstance() {
    if (!sharedConfig) {
        // The constructor is private, so std::make_unique could not reach it.
        sharedConfig.reset(new GameConfig);
        sharedConfig->init();
    }
    return *sharedConfig;
}

void GameConfig::destoryInstance() {
    // References from getInstance() die here. The next call builds a new instance with its
    // switches and counters at their initial values and no coin label.
    sharedConfig.reset();
}

bool GameConfig::init() {
    // These two getters are called for their side effect, which is to fill the fields from the
    // store.
    getIsRemoveAD();
    getCoins();
    setUpdateSuccess(false);
    setInstlTimes(0);
    return true;
}

void GameConfig::setMuteState(bool muted) {
    if (muted != muteState) {
        muteState = muted;
        store().save(key::kMuted, muted);
    }
}

int GameConfig::getCoins() {
    coins = store().getInt(key::kCoins);
    return coins;
}

void GameConfig::setCoins(int balance) {
    store().save(key::kCoins, balance);
    coins = balance;
    // The label is borrowed. Whoever destroys it must first call setCoinLab(nullptr), or the next
    // change of balance would write to a dead label.
    if (coinLab != nullptr) {
        coinLab->setText(std::to_string(balance));
    }
}

int GameConfig::getTipNums() {
    // A player with no saved number starts with one tip.
    tipNums = store().getInt(key::kTips, 1);
    return tipNums;
}

void GameConfig::setTipNums(int tips) {
    tipNums = tips;
    store().save(key::kTips, tips);
}

bool GameConfig::getIsRemoveAD() {
    isRemoveAD = store().getBool(key::kRemoveAds);
    return isRemoveAD;
}

void GameConfig::setIsRemoveAD(bool removed) {
    isRemoveAD = removed;
    store().save(key::kRemoveAds, removed);
}

int GameConfig::queryCurrentPoints() {
    return store().getInt(key::kAdPoints);
}

void GameConfig::addGoldCoin(int amount) {
    if (amount != 0) {
        setGoldCoinAmount(saturatingSum(goldCoinAmount, amount));
        store().save(key::kGoldCoin, goldCoinAmount);
    }
}

void GameConfig::addMileage(int amount) {
    // A zero amount is saved here as well, while the two similar methods skip it.
    setMileage(saturatingSum(mileage, amount));
    store().save(key::kMileage, mileage);
}

void GameConfig::addPhysicalStrength(int amount) {
    if (amount != 0) {
        setPhySicalStrength(saturatingSum(phySicalStrength, amount));
        store().save(key::kPhysicalStrength, phySicalStrength);
    }
}

void GameConfig::setRanking(int rank) {
    ranking = rank;
    store().save(key::kRanking, rank);
}

void GameConfig::setOnlineParam(const std::string& name, const std::string& value) {
    store().save(name, value);
}

std::string GameConfig::getStringByOnlineParam(const std::string& name,
                                               const std::string& fallback) {
    return store().getString(name, fallback);
}

int GameConfig::getIntByOnlineParam(const std::string& name, int fallback) {
    const std::string text = store().getString(name);
    // setOnlineParam() saves text, so the value is parsed as text first. The whole of it must be a
    // number in range: "12" gives 12, but "12px" stops short of the end and an empty text fails.
    // In those cases the store is asked for an integer under the same name, with the caller's
    // fallback.
    const char* const end = text.data() + text.size();
    int number = 0;
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && rest == end ? number : store().getInt(name, fallback);
}

std::string GameConfig::getOnlineParam(const std::string& /*name*/,
                                       const std::string& /*fallback*/) {
    return {};
}

int GameConfig::getIntOnlineParam(const std::string& /*name*/, int /*fallback*/) {
    return 0;
}

void GameConfig::onUpdateFinished(bool ok, void* /*data*/) {
    if (ok) {
        engine::logDebug("成功");
        // This hides the registration and the offer wall and posts the notice that lets the
        // loading screen go.
        PlatformUtil::initOnlineConfig();
    }
    engine::logDebug("bage");
}

void GameConfig::updateTheAB(engine::Seconds /*elapsed*/) {
    PlatformUtil::flushAbs();
    PlatformUtil::readyForAls();
    PlatformUtil::synAlPoints();
}
