#include "Classes/scenes/WinScene.h"

ScenePtr WinScene::createScene() {
    return makeScene(create());
}

bool WinScene::init() {
    add(makeSprite("bg1.png"), centre());
    return true;
}
