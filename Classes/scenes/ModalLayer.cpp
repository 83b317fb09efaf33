/*
 * Lays a dimmer, a poster and an empty menu over the screen.
 */
#include "Classes/scenes/ModalLayer.h"

#include "Classes/ui/Widgets.h"

bool ModalLayer::init() {
    dimmer = &add(makeDimmer(120));
    add(makeSprite("tuijianjiemian.png"), stage().designSize().middle());
    menu = &add(makeMenu(), 100);
    listenToTouches(Swallow::yes);
    return true;
}
