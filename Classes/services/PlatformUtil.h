#pragma once

#include <string>

#include "engine/time/Task.h"

/// The offer walls, by who runs them or where they are opened from.
enum class AdWallID { cu = 2000, ym = 2001, dr = 2002, revive = 2009 };

enum class InterstitialID { wrongAnswer = 4004 };

/// Named after the picture that goes with the share.
enum class ShareID {
    icon1 = 30031,
    icon2 = 30032,
    poster1 = 30041,
    poster2 = 30042,
    poster3 = 30051,
    poster4 = 30052,
    icon3 = 30061,
    largeIcon1 = 30062,
    largeIcon2 = 30063,
};

/// The game's side of the bridge to the app's Java part, and the check that ends the loading
/// screen.
class PlatformUtil {
public:
    /// The first call starts the launch check.
    static PlatformUtil& sharePlatformUtil();
    /// For a host that launches the game again in the same process, after its runtime has ended.
    static void destroyInstance();

    virtual ~PlatformUtil() = default;
    virtual bool init();

    // Launching.

    void lauchCheck(engine::Seconds dt);
    /// Turns the hidden switch on and lets the loading screen go.
    static void initOnlineConfig();

    // Coins.

    /// Every change of the balance comes through here; a negative amount spends.
    static void callbackAddCoin(int amount);
    static void openAdWall(AdWallID id);
    static void openCUAl() { openAdWall(AdWallID::cu); }
    static void openYMAl() { openAdWall(AdWallID::ym); }
    static void openDRAl() { openAdWall(AdWallID::dr); }
    /// The offer-wall poll.
    static void requstCoinSynchronous(engine::Seconds dt);
    static void checkAdWallScore();
    static void alCallback(int points);

    // Other commands.

    static void toast(const std::string& message);
    static void closeBarnerAd();
    static void flushAbs();
    static void feedback();
    static void comment();
    static void openAppStoreUrl(const std::string& url);
    static void openUrl(const std::string& url);
    static void openRaiders();
    static bool isCN();
    static bool networkAvaliable();
    static float queryVersion() { return 1001; }
    static std::string getShareImage(ShareID id);

    // The engine's clock.

    static void pause();
    static void play();
    static void webOnEnter();
    static void webOnExit();

    // Where a build with advertisements, ratings or sharing would show them. This one has none.

    static void pleaseComment() {}
    static void openAdInterstitial() {}
    static void openAdInterstitial(InterstitialID /*id*/) {}
    static void adsMoGoInterstitialAdWillPresent() {}
    static void openBarnerAd() {}
    static void clickBarnerClose() {}
    static void chanegePositionByNum(int /*position*/) {}
    static void barnerActionCallBack(bool /*shown*/) {}
    static void initAL() {}
    static void openAWAl() {}
    static void openAlDM() {}
    static void readyForAls() {}
    static void synAlPoints() {}
    static void openMoreGame() {}
    static void strategyShow() {}
    static void openOnLineRaiders() {}
    static void cmShare(const std::string& /*text*/) {}
    static void share(ShareID /*id*/, const std::string& /*text*/, const std::string& /*picture*/) {
    }

private:
    PlatformUtil() = default;

    bool launchHandled = false;
    engine::Seconds elapsed = 0;
};

/// Where a sharing service reports back, with an HTTP status.
void shareCallback(int platform, int status, const std::string& message);
