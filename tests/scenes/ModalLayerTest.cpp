/*
 * Puts a modal layer over the menu and checks that the start button below is dead until the
 * layer's own button, which removes the layer, has been tapped.
 */
#include <gtest/gtest.h>

#include "Classes/scenes/ModalLayer.h"
#include "tests/support/Game.h"

TEST(ModalLayer, OnlyItsOwnButtonsReactWhileItIsShown) {
    Game game;
    game.finishLoading();
    ModalLayer& modal = stage().scene()->add(ModalLayer::create());
    modal.getMenu().add(
        makeImageItem("guanbi.png", "guanbi.png", [&modal](Node&) { modal.removeFromParent(); }),
        {560, 850});

    game.tapPicture("ks.png");
    EXPECT_EQ(game.screen(), "MenuScene");
    game.tapPicture("guanbi.png");
    game.tapPicture("ks.png");
    EXPECT_EQ(game.screen(), "G01");
}
