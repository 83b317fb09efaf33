/*
 * Shows the closing screen with its music and a home button, whose press menuBtn() turns into a
 * change to the menu screen.
 */
#include "Classes/scenes/WinScene.h"

#include "Classes/Routes.h"
#include "Classes/services/Sound.h"
#include "Classes/ui/Widgets.h"

ScenePtr WinScene::createScene() {
    // The class is a layer, so it needs a scene around it before the stage can show it.
    return makeScene(create());
}

bool WinScene::init() {
    sound::playMusic("Win.mp3");
    add(makeSprite("bg1.png"), centre());
    add(makeSprite("game_.png"), {w / 2, h / 2}, 1);

    // This edition cannot challenge a friend, so that button goes into no menu.
    makeButton({"dianming.png", "dianming2.png"}, kChallenge, menuBtn)
        ->setPosition({w / 2 + 120, 0.32f * h});
    add(makeMenu(), 3).add(makeButton(look::kHome, kHome, menuBtn), {w / 2 + 120, 0.18f * h});
    return true;
}

void WinScene::menuBtn(Node& sender) {
    if (sender.tag() == kHome) {
        stage().show(routes::menu());
    } else if (sender.tag() == kChallenge) {
        logDebug("WeChat");
    }
}
