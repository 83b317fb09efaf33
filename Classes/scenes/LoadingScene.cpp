#include "Classes/scenes/LoadingScene.h"

#include "Classes/Routes.h"
#include "Classes/services/Keys.h"

ScenePtr LoadingScene::createScene() {
    return makeScene(create());
}

bool LoadingScene::init() {
    jump = engine::notifications().observe(
        notice::kJump, [] { stage().show(routes::menu(), engine::Transition::tiledFade(2)); });
    return true;
}
