#include "Classes/scenes/MenuScene.h"

bool MenuScene::init() {
    add(makeSprite("bg1.png"), centre());
    return true;
}
