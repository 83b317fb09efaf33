/*
 * Builds the main menu and handles its buttons by tag. `init` hands the work to `jumpTo`, which
 * starts the music and the banner, lays out the pictures and the start button, and asks for a
 * full-screen advertisement on later visits. Entering and leaving the stage switch the main-scene
 * flag in `GameConfig`.
 */
#include "Classes/scenes/MenuScene.h"

#include <utility>

#include "Classes/Routes.h"
#include "Classes/services/GameConfig.h"
#include "Classes/services/GetCoin.h"
#include "Classes/services/PlatformUtil.h"
#include "Classes/services/Sound.h"
#include "Classes/ui/Widgets.h"

namespace {

// Outlives the scene, so it can tell the first menu of a run from later ones. `exchange` in
// `jumpTo` returns the old value as it sets the new: false for the first build, true for each one
// after.
bool menuBuiltBefore = false;

}  // namespace

bool MenuScene::init() {
    // The argument is ignored, so a plain 0 will do for this direct call.
    jumpTo(0);
    return true;
}

void MenuScene::jumpTo(Seconds /*elapsed*/) {
    logDebug("MenuScene::jumpTo()");
    sound::playMusic("MainBg.mp3");
    PlatformUtil::openBarnerAd();

    add(makeSprite("bg1.png"), {w / 2, h / 2});
    add(makeSprite("bg_wenli.png"), {w / 2, h / 2});
    add(makeSprite("bg_school.png"), {w / 2, h / 2 - 483});
    add(makeSprite("cloud.png"), {w / 2 - 217, h / 2 + 188});
    add(makeSprite("sun.png"), {w / 2 + 79, h / 2 + 355});
    add(makeSprite("game name.png"), {w / 2, h / 2 + 251});

    add(makeMenu())
        .add(makeButton({"ks.png", "ks2.png"}, kStart, menuBtn), centre() - Point{0, 80});
    prepareShortcuts();

    // A player who has only just launched the game is spared the advertisement.
    if (std::exchange(menuBuiltBefore, true)) {
        run(act::callAfter(0.5f, [] { PlatformUtil::openAdInterstitial(); }));
    }
}

void MenuScene::prepareShortcuts() const {
    // This edition offers none of them, so they go into no menu.
    const auto prepare = [](Look look, Tag tag, Point position) {
        // No menu takes ownership of the button, so it is destroyed at the end of this statement.
        makeButton(look, tag, menuBtn)->setPosition(position);
    };
    prepare({"faxian1.png", "faxian2.png"}, kDiscover, {w - 73, h - 140});
    prepare({"wx.png", "wx2.png"}, kShare, {w / 2, h / 15});
    prepare({"jb.png", "jb2.png"}, kFreeCoins, {w / 2 + 200, h / 15});
    prepare({"gonglue.png", "gonglue2.png"}, kGuide, {w / 2 - 200, h / 15});
}

void MenuScene::onEnterStage() {
    GameConfig::getInstance().setisMainScene(true);
}

void MenuScene::onLeaveStage() {
    // The counterpart of `openBarnerAd` in `jumpTo`, which runs when the scene is built and not
    // when it enters the stage.
    PlatformUtil::closeBarnerAd();
    GameConfig::getInstance().setisMainScene(false);
}

// Needs nothing but the sender's tag and no scene object, which lets it be passed by its bare name
// as the callback.
void MenuScene::menuBtn(Node& sender) {
    switch (sender.tag()) {
        case kStart:
            // With the hidden switch on, the registration form is skipped and the exam begins at
            // once.
            stage().show(GameConfig::getInstance().getIsHidden() ? routes::firstQuestion()
                                                                 : routes::registration());
            break;
        case kDiscover:
            logDebug("发现");
            PlatformUtil::openMoreGame();
            break;
        case kFreeCoins:
            GetCoin::jumpToWall();
            logDebug("free");
            break;
        case kGuide:
            PlatformUtil::openRaiders();
            logDebug("在线攻略");
            break;
        default:
            break;
    }
}
