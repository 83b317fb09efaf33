#include "Classes/scenes/GameOver.h"

ScenePtr GameOver::createScene(int level) {
    return makeScene(create(level));
}

bool GameOver::init(int /*level*/) {
    add(makeSprite("bg1.png"), centre());
    return true;
}
