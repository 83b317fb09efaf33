/*
 * Builds the scene: init calls jumpTo, which adds the background and then the first registration
 * page.
 */
#include "Classes/registration/AnswerScene.h"

#include "Classes/registration/Register.h"

bool AnswerScene::init() {
    jumpTo(0);
    return true;
}

void AnswerScene::jumpTo(Seconds /*elapsed*/) {
    background = &add(makeSprite("bg2.png"), centre());
    add(Register::create());
}
