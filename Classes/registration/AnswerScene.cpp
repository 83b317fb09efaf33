#include "Classes/registration/AnswerScene.h"

bool AnswerScene::init() {
    add(makeSprite("bg1.png"), centre());
    return true;
}
