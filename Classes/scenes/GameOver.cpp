/*
 * Shows the failed candidate with a restart and a home button, both disabled at first. A timer
 * then either enables them or opens the revival dialog, whose closing enables them instead.
 * Buttons of the screen and of the dialog share the callback `ReStar`, which acts by tag and
 * refuses both exits while `dialogOpen` is set. The stage events keep `onStage` current, which is
 * how `getThis` finds the screen.
 */
#include "Classes/scenes/GameOver.h"

#include <utility>

#include "Classes/Routes.h"
#include "Classes/services/Candidate.h"
#include "Classes/services/GameConfig.h"
#include "Classes/services/PlatformUtil.h"
#include "Classes/services/Sound.h"
#include "Classes/ui/TextLayout.h"
#include "engine/audio/Audio.h"

namespace {

/// The buttons wait this long, so that a flurry of taps on the last question cannot press one.
constexpr Seconds kButtonDelay = 0.2f;

// The dimmer lies over the screen's own nodes at 0 and 1, the dialog's frame and texts over the
// dimmer, and the dialog's buttons on top.
constexpr int kDimmerZ = 4;
constexpr int kDialogZ = 5;
constexpr int kDialogMenuZ = 6;

// Does not own the screen. It is set on entering the stage, not on creation, so `getThis` gives
// null for a screen that is built but not yet shown.
GameOver* onStage = nullptr;

}  // namespace

ScenePtr GameOver::createScene(int failedLevel) {
    return makeScene(create(failedLevel));
}

GameOver* GameOver::getThis() {
    return onStage;
}

std::unique_ptr<Label> GameOver::horizontalSpacingANDverticalSpacing(std::string_view text,
                                                                     std::string_view font,
                                                                     float size, float hGap,
                                                                     float vGap, float maxWidth) {
    return layOutByCharacter(text, font, size, hGap, vGap, maxWidth);
}

bool GameOver::init(int failedLevel) {
    level = failedLevel;
    add(makeSprite("overbg.png"), centre());
    const Sprite& verdict = add(makeSprite("gameover.png"), {w / 2, h / 2 + 180}, 1);
    logDebug("%d", static_cast<int>(candidate::portrait()));
    portraitSprite =
        &add(makeSprite(candidate::isGirl() ? "gameover_girl.png" : "gameover_boy.png"),
             verdict.position() - Point{0, 240});
    sound::playMusic("GameOver.mp3");

    Menu& menu = add(makeMenu());
    restartItem =
        &addButton(menu, {"restar.png", "restar2.png"}, kRestart, {w / 2 - 150 + ox, h / 8 + oy});
    homeItem = &addButton(menu, look::kHome, kHome, {w / 2 + 150 + ox, h / 8 + oy});
    // Both exits stay off until `resurgence` runs 0.2 seconds later, and beyond that if it opens
    // the dialog.
    setExitsEnabled(false);

    timers().once("resurgence", kButtonDelay, [this](Seconds elapsed) { resurgence(elapsed); });
    // Due 0.3 seconds after `resurgence`, so the exits or the dialog are already in place when the
    // advertisement is asked for.
    run(act::callAfter(0.5f, [] { PlatformUtil::openAdInterstitial(); }));
    return true;
}

void GameOver::Restart() {
    // A null scene leaves this screen on stage; the music changes in either case.
    if (ScenePtr question = routes::question(level)) {
        stage().show(std::move(question));
    }
    sound::playMusic("AnswerBg.mp3");
    // The blocker exists only while the dialog is open, so a call at another time finds null here.
    if (blockerItem != nullptr) {
        blockerItem->setEnabled(false);
    }
}

void GameOver::onEnterStage() {
    onStage = this;
}

void GameOver::onLeaveStage() {
    onStage = nullptr;
}

MenuItem& GameOver::addButton(Menu& menu, Look look, Tag tag, Point position) {
    return menu.add(makeButton(look, tag, [this](Node& sender) { ReStar(sender); }), position);
}

void GameOver::ReStar(Node& sender) {
    switch (sender.tag()) {
        case kRestart:
            // A second guard beside the disabled button: as long as the dialog is open, a tap that
            // gets here is dropped.
            if (!dialogOpen) {
                stage().show(routes::firstQuestion());
            }
            break;
        case kHome:
            if (!dialogOpen) {
                engine::audio().stopMusic();
                stage().show(routes::menu());
            }
            break;
        case kClose:
            closeDialog();
            break;
        case kRevive:
            // The offer is all there is: it gives no life back.
            PlatformUtil::openAdWall(AdWallID::revive);
            logDebug("复活");
            break;
        default:
            break;
    }
}

void GameOver::setExitsEnabled(bool enabled) {
    restartItem->setEnabled(enabled);
    homeItem->setEnabled(enabled);
}

void GameOver::resurgence(Seconds /*elapsed*/) {
    // With the switch on there is no offer and the exits open at once; otherwise they wait for
    // `closeDialog`.
    if (GameConfig::getInstance().getIsHidden()) {
        setExitsEnabled(true);
    } else {
        openDialog();
    }
}

void GameOver::openDialog() {
    dialogOpen = true;
    reviveMask = &add(makeDimmer(), kDimmerZ);
    reviveFrame = &add(makeSprite("tishikuang.png"), {w / 2, h / 2}, kDialogZ);
    reviveTitle = &add(makeText("复活", 40), {w / 2, h / 2 + 200}, kDialogZ);
    reviveText = &add(horizontalSpacingANDverticalSpacing(
                          "你已经被凶残的老湿打得屁股尿流体无完肤了,现在，你有一次复活的机会！",
                          kGameFont, 30, 0, 0, 360),
                      {w / 2 - 150, h / 2 + 150}, kDialogZ);
    reviveText->setColor(kBlack);

    // The dialog has a menu of its own, so that its buttons can be removed in one step without
    // touching the exits.
    reviveMenu = &add(makeMenu(), kDialogMenuZ);
    addButton(*reviveMenu, {"closeX.png", "closeX.png"}, kClose, {w / 2 + 160, h / 2 + 200});
    addButton(*reviveMenu, {"fuhuo_anniu1_1.png", "fuhuo_anniu1_2.png"}, kRevive,
              {w / 2, h / 2 - 50});
    blockerItem = &reviveMenu->add(std::make_unique<MenuItem>(), {w / 2, h / 2});
    // The item is made without a picture to take a size from, so it is given the whole screen's.
    blockerItem->setSize(visibleSize);
    blockerItem->setEnabled(false);
}

void GameOver::closeDialog() {
    dialogOpen = false;
    setExitsEnabled(true);
    // The mask is hidden but stays a child, so its pointer remains valid. The parts below are
    // removed, and `exchange` clears each pointer before its node goes.
    reviveMask->setVisible(false);
    std::exchange(reviveTitle, nullptr)->removeFromParent();
    std::exchange(reviveText, nullptr)->removeFromParent();
    std::exchange(reviveFrame, nullptr)->removeFromParent();
    // Takes along the blocker, which therefore only needs its pointer cleared, and the close
    // button whose callback is running. Nothing after this may use that button.
    std::exchange(reviveMenu, nullptr)->removeFromParent();
    blockerItem = nullptr;
}
