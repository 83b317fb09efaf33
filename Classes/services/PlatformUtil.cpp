/*
 * Carries the game's requests to the Java part as JSON commands and watches over the launch.
 * Creating the shared object starts a one-second timer, on which lauchCheck() waits for the update
 * step to succeed or for its time to run out. Either way initOnlineConfig() then lets the game go
 * on. Most of the other functions are static and keep no state here: they build a command for
 * AndroidHelper, or change the coins and points through GameConfig and the store.
 */
#include "Classes/services/PlatformUtil.h"

#include <memory>

#include "Classes/services/AndroidHelper.h"
#include "Classes/services/GameConfig.h"
#include "Classes/services/Keys.h"
#include "Classes/services/Saturating.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/network/Network.h"
#include "engine/runtime/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Store.h"

using engine::logDebug;
using engine::Seconds;
using engine::stage;
using engine::store;

namespace {

/// If the update step has not reported by the fifth tick, the game goes on without it.
constexpr Seconds kGiveUpFrom = 4.5f;
// Ticks come about a second apart, so the elapsed time is near 4 on the fourth and near 5 on the
// fifth. Half a second on either side picks out the fifth even when the ticks are slightly early
// or late.
constexpr Seconds kGiveUpUntil = 5.5f;
constexpr Seconds kPollInterval = 30;
/// Coins held and spent that buy freedom from advertisements.
constexpr int kCoinsToRemoveAds = 200;
constexpr int kAdWallCount = 3;

std::unique_ptr<PlatformUtil> sharedUtil;

/// The Java part matches this text as it stands, blanks included.
std::string command(const char* group, const char* func, const std::string& attributes = {}) {
    // The attributes must come ready-made, as members without braces. For "about" and "feedback"
    // with none, the text is {"group":"about", "func":"feedback", "attr":{}}.
    return engine::formatText(R"({"group":"%s", "func":"%s", "attr":{%s}})", group, func,
                              attributes.c_str());
}

std::string textAttribute(const char* name, const std::string& value) {
    // Gives one member for the attr braces, such as "message":"hello".
    return engine::formatText(R"("%s":"%s")", name, value.c_str());
}

/// Tells the player if there is no network.
bool requireNetwork() {
    const bool connected = PlatformUtil::networkAvaliable();
    if (!connected) {
        PlatformUtil::toast("您的网络好像挂了，弄好了再试");
    }
    return connected;
}

}  // namespace

PlatformUtil& PlatformUtil::sharePlatformUtil() {
    if (!sharedUtil) {
        // The object is stored before init() runs, so a call to sharePlatformUtil() from in there
        // would find it and not build another.
        sharedUtil.reset(new PlatformUtil);
        sharedUtil->init();
    }
    return *sharedUtil;
}

void PlatformUtil::destroyInstance() {
    sharedUtil.reset();
}

bool PlatformUtil::init() {
    launchHandled = false;
    // Called for its effect: it creates the configuration, which clears the update flag, before
    // the first tick reads that flag.
    GameConfig::getInstance();
    stage().timers().start("lauchCheck", {.interval = 1, .repeat = 5},
                           [this](Seconds dt) { lauchCheck(dt); });
    return true;
}

void PlatformUtil::lauchCheck(Seconds dt) {
    elapsed += dt;
    // The launch is handled once, and the ticks that remain only add to the elapsed time.
    if (launchHandled) {
        return;
    }
    const GameConfig& config = GameConfig::getInstance();
    if (config.getUpdateSuccess()) {
        initOnlineConfig();
        if (!config.getIsHidden() && config.getIsInChina()) {
            initAL();
            stage().timers().start("requstCoinSynchronous", {.interval = kPollInterval},
                                   requstCoinSynchronous);
        }
        launchHandled = true;
    } else if (kGiveUpFrom <= elapsed && elapsed <= kGiveUpUntil) {
        // The update step has not succeeded in time, so the game starts without it.
        launchHandled = true;
        initOnlineConfig();
    }
}

void PlatformUtil::initOnlineConfig() {
    // The switch is set before the notice goes out, so whoever hears the notice finds it already
    // on.
    GameConfig::getInstance().setIsHidden(true);
    engine::notifications().post(notice::kJump);
}

void PlatformUtil::callbackAddCoin(int amount) {
    logDebug("---------------PlatformUtil::callbackAddCoin()");
    GameConfig& config = GameConfig::getInstance();
    // getCoins() reads the saved balance, and setCoins() saves the sum and refreshes the coin
    // label if there is one.
    config.setCoins(saturatingSum(config.getCoins(), amount));
    logDebug("%d", config.getCoins());
}

void PlatformUtil::openAdWall(AdWallID id) {
    logDebug("---------------PlatformUtil::openAdWall() id = %d", static_cast<int>(id));
    // The ids count from cu and wrap round the three walls: cu itself gives 0, and an id four
    // above it gives 4 % 3 = 1.
    const int index = (static_cast<int>(id) - static_cast<int>(AdWallID::cu)) % kAdWallCount;
    logDebug("open adWall index :%d", index);
    AndroidHelper::callJava(
        command("ad", "openAdWall", engine::formatText(R"("index":%d)", index)));
}

void PlatformUtil::requstCoinSynchronous(Seconds /*dt*/) {
    GameConfig& config = GameConfig::getInstance();
    const int balance = config.getCoins();
    const int boyScore = store().getInt(key::kBoyScore);
    const int girlScore = store().getInt(key::kGirlScore);
    // Spent coins count as much as held ones, and a debt counts against them: -50 + 150 + 100 just
    // reaches 200. The sum is taken in long long because three large ints could overflow an int.
    if (static_cast<long long>(balance) + boyScore + girlScore >= kCoinsToRemoveAds) {
        logDebug("%d + %d = %d ", balance, boyScore, girlScore);
        config.setIsRemoveAD(true);
        // The saved switch does not take down a banner that is already showing, so it is closed
        // here.
        closeBarnerAd();
    }
    logDebug("---------------PlatformUtil::requstCoinSynchronous()");
    // The Java part is asked at every poll, whether or not the limit was reached.
    checkAdWallScore();
}

void PlatformUtil::checkAdWallScore() {
    AndroidHelper::callJava(command("ad", "checkAdWallScore"));
}

void PlatformUtil::alCallback(int points) {
    // These points are a total apart from the coin balance, which stays as it is.
    store().set(key::kAdPoints, saturatingSum(GameConfig::queryCurrentPoints(), points));
}

void PlatformUtil::toast(const std::string& message) {
    logDebug("---------------PlatformUtil::toast()");
    AndroidHelper::callJava(command("toast", "toast", textAttribute("message", message)));
}

void PlatformUtil::closeBarnerAd() {
    // Here the group alone names the command, and the function stays empty.
    AndroidHelper::callJava(command("closeBanner", ""));
}

void PlatformUtil::flushAbs() {
    // Closing has to come first, or the banner just opened would be the one to go.
    closeBarnerAd();
    openBarnerAd();
}

void PlatformUtil::feedback() {
    logDebug("---------------PlatformUtil::feedback()");
    AndroidHelper::callJava(command("about", "feedback"));
}

void PlatformUtil::comment() {
    logDebug("---------------PlatformUtil::comment()");
    requireNetwork();
}

void PlatformUtil::openAppStoreUrl(const std::string& /*url*/) {
    logDebug("---------------PlatformUtil::openAppStoreUrl()");
    requireNetwork();
}

void PlatformUtil::openUrl(const std::string& url) {
    logDebug("---------------PlatformUtil::openUrl()");
    // Without a network the player gets the toast and the address is dropped.
    if (requireNetwork()) {
        AndroidHelper::callJava(command("about", "forward", textAttribute("url", url)));
    }
}

void PlatformUtil::openRaiders() {
    logDebug("---------------PlatformUtil::openRaiders()");
}

bool PlatformUtil::isCN() {
    // callLanguage() says yes when the Java method is missing, so the answer is then true.
    return AndroidHelper::callLanguage(command("language", "language"));
}

bool PlatformUtil::networkAvaliable() {
    return engine::network().isConnected();
}

std::string PlatformUtil::getShareImage(ShareID id) {
    // There is no default, so a compiler can warn of an enumerator without a case. A value that
    // matches none gets the empty name at the end.
    switch (id) {
        case ShareID::icon1:
        case ShareID::icon2:
        case ShareID::icon3:
            return "72.png";
        case ShareID::poster1:
        case ShareID::poster2:
        case ShareID::poster3:
        case ShareID::poster4:
            return "shareImg.png";
        case ShareID::largeIcon1:
        case ShareID::largeIcon2:
            return "512.png";
    }
    return {};
}

void PlatformUtil::pause() {
    // play() undoes this. webOnEnter() and webOnExit() are a separate pair built on other stage
    // calls.
    stage().stopFrames();
}

void PlatformUtil::play() {
    stage().startFrames();
}

void PlatformUtil::webOnEnter() {
    stage().pause();
}

void PlatformUtil::webOnExit() {
    stage().resume();
}

void shareCallback(int /*platform*/, int status, const std::string& /*message*/) {
    constexpr int kShared = 200;
    logDebug("------Share Callback ,StatusCode = %d", status);
    // Any status but 200 counts as a failed share, and the outcome is only logged.
    if (status != kShared) {
        logDebug("分享失败");
    }
}
