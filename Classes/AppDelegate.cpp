/*
 * Starts the game on the engine and follows it in and out of the background. Launch sets up the
 * view, shows the loading scene, stores the first-run defaults, starts the region check and
 * refills spent lives. The handlers for the region check and for the update leave their results in
 * the shared GameConfig.
 */
#include "Classes/AppDelegate.h"

#include "Classes/Prelude.h"
#include "Classes/Routes.h"
#include "Classes/services/Candidate.h"
#include "Classes/services/GameConfig.h"
#include "Classes/services/Keys.h"
#include "Classes/services/PlatformUtil.h"
#include "engine/storage/Store.h"

namespace {

constexpr Size kDesignSize{640, 1136};
constexpr int kWelcomeCoins = 5;

void setUpView() {
    if (!stage().view()) {
        stage().setView({"My Game"});
    }
    stage().fitHeight(kDesignSize);
}

void saveDefaultsOnFirstRun() {
    engine::Store& store = engine::store();
    // A missing key reads as true, so an empty store counts as a first run. The flag is cleared
    // below, and later launches return here with coins and scores untouched.
    if (!store.getBool(key::kFirstTime, true)) {
        return;
    }
    GameConfig::getInstance().setCoins(kWelcomeCoins);
    store.set(key::kFirstTime, false);
    store.set(key::kMainPageAd, 0);
    store.set(key::kSound, true);
    store.set(key::kSex, 0);
    store.set(key::kGirlScore, 0);
    store.set(key::kBoyScore, 0);
    store.flush();
}

}  // namespace

bool AppDelegate::onLaunched() {
    PlatformUtil::sharePlatformUtil();
    setUpView();
    stage().show(routes::loading());
    saveDefaultsOnFirstRun();
    regionCheck.isInChina(*this, &AppDelegate::test);
    // Success is assumed until onUpdateFinished stores the real result.
    GameConfig::getInstance().setUpdateSuccess(true);
    // Only a count below one is refilled; a single life left is kept.
    if (candidate::lives() <= 0) {
        logDebug("testttttt");
        candidate::saveLives(candidate::kFullLives);
    }
    return true;
}

void AppDelegate::onEnteredBackground() {
    stage().stopFrames();
}

void AppDelegate::onEnteringForeground() {
    stage().startFrames();
}

void AppDelegate::onUpdateFinished(bool ok, void* /*data*/) {
    GameConfig::getInstance().setUpdateSuccess(ok);
}

void AppDelegate::test(engine::Node* /*sender*/, const bool* /*verdict*/) {
    logDebug("=====");
    // Every region is treated alike; the flag only says that the check is over.
    GameConfig::getInstance().setIsInChina(true);
}
