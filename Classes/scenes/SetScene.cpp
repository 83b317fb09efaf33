/*
 * Builds the settings screen and answers its touches. The buttons all report to menuBtn(), which
 * tells them apart by tag, while the sound switch is a plain sprite that touchBegan() tests by its
 * box. The order in init() matters: the sound icon must exist before the buttons are placed from
 * it, and the credits panel before its close button. showCredits() comes after them because it
 * uses the panel and two of the buttons.
 */
#include "Classes/scenes/SetScene.h"

#include <algorithm>

#include "Classes/Routes.h"
#include "Classes/services/Keys.h"
#include "Classes/services/PlatformUtil.h"
#include "Classes/services/Sound.h"
#include "Classes/ui/Boxes.h"
#include "Classes/ui/Widgets.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Store.h"

namespace {

constexpr Size kSoundSwitchBox{104, 108};

constexpr int kControlsZ = 1;
constexpr int kPanelZ = 5;
constexpr int kAbovePanelZ = 6;

constexpr const char* kCreditsText =
    "制作人：秃头老师\n"
    "策划：捣蛋鬼、班花\n"
    "程序：书呆子、校草\n"
    "美术：同桌、课代表";

}  // namespace

bool SetScene::init() {
    background = &add(makeSprite("bg1.png"), centre());
    add(makeSprite("bg_school.png"), {w / 2, h / 2 - 140});
    add(makeSprite("cloud.png"), {w / 2 - 20, h - 220});
    addSoundIcon(sound::isOn());
    addAccountHint();
    addCreditsPanel();

    const auto pressed = [this](Node& sender) { menuBtn(sender); };
    // The column hangs from the sound icon at h / 2 - 80, which puts credits at h / 2 - 210 and
    // feedback at h / 2 - 330.
    const Point creditsPlace = soundIcon->position() - Point{0, 130};
    Menu& menu = add(makeMenu(), kControlsZ);
    menu.add(makeButton({"back_btn.png", "back_btn@2.png"}, kBack, pressed), {w / 7, h / 13});
    feedbackItem = &menu.add(makeButton({"fankui.png", "fankui2.png"}, kFeedback, pressed),
                             creditsPlace - Point{0, 120});
    menu.add(makeButton({"tuandui.png", "tuandui2.png"}, kCredits, pressed), creditsPlace);

    // The close button needs a menu of its own, because the first one has a z of 1 and would lie
    // under the panel at 5.
    Menu& panelMenu = add(makeMenu(), kAbovePanelZ);
    closeItem = &panelMenu.add(makeButton({"guanbi.png", "guanbi.png"}, kCloseCredits, pressed),
                               creditsPanel->position() + Point{225, 320});
    showCredits(false);

    listenToTouches(Swallow::yes);
    return true;
}

bool SetScene::touchBegan(Point location) {
    if (!fixedBox(*soundIcon, kSoundSwitchBox).contains(location)) {
        // A touch outside the switch is claimed too, but changes nothing.
        return true;
    }
    const bool turnOn = !sound::isOn();
    // The icon is replaced, not redrawn. addSoundIcon() points soundIcon at the new sprite, so the
    // member never outlives the call with the removed one in it.
    soundIcon->removeFromParent();
    addSoundIcon(turnOn);
    if (turnOn) {
        engine::audio().playMusic("MainBg.mp3", engine::Loop::no);
    } else {
        engine::audio().pauseMusic();
    }
    engine::store().save(key::kSound, turnOn);
    return true;
}

void SetScene::menuBtn(Node& sender) {
    switch (sender.tag()) {
        case kCredits:
            showCredits(true);
            break;
        case kCloseCredits:
            showCredits(false);
            break;
        case kFeedback:
            PlatformUtil::feedback();
            break;
        case kBack:
            stage().show(routes::menu());
            break;
        default:
            break;
    }
}

void SetScene::addSoundIcon(bool on) {
    soundIcon = &add(makeSprite(on ? "yl.png" : "jy.png"), {w / 2, h / 2 - 80}, kControlsZ);
    soundIcon->setTag(kSoundIcon);
}

void SetScene::addAccountHint() {
    const auto words = [](std::string_view text, Color color) {
        return engine::makeSystemLabel(text, kSystemFont, {.size = 27, .color = color});
    };
    constexpr float kApart = 205;
    Label& hint = add(words("找攻略,请关注微信公众号：", kBlack), {w / 2 - 45, h / 2 * 0.27f});
    Label& account = add(words("Vrakko游戏", kRed), hint.position() + Point{kApart, 0});

    // The font is whatever the device has, and in a wide one the two would run into each other.
    const float scale = std::min(1.0f, 2 * kApart / (hint.size().width + account.size().width));
    // The labels' centres are 205 apart, so they just touch when half their joint width is 205.
    // Widths of 350 and 150 give 410 / 500 = 0.82, and the halves become 143.5 + 61.5 = 205. The
    // cap of 1 keeps narrow text from being enlarged.
    hint.setScale(scale);
    account.setScale(scale);
}

void SetScene::addCreditsPanel() {
    creditsPanel = &add(makeSprite("chuangkou.png"), {w / 2, h / 2}, kPanelZ);
    const Size panel = creditsPanel->size();
    creditsPanel->add(makeText("制作团队", 48), {panel.width / 2, panel.height - 50});
    creditsPanel->add(makeText(kCreditsText, 36), panel.middle() + Point{0, 80});
    const Sprite& logo = creditsPanel->add(makeSprite("logo.png"), panel.middle() - Point{0, 155});
    creditsPanel->add(makeText("歪歪小学课外兴趣组", 36), logo.position() - Point{0, 105});
}

void SetScene::showCredits(bool shown) {
    // The panel covers the feedback button, but a picture blocks no touches.
    feedbackItem->setEnabled(!shown);
    creditsPanel->setVisible(shown);
    // The close button belongs to another menu, not to the panel, so it has to be hidden
    // separately.
    closeItem->setVisible(shown);
}
