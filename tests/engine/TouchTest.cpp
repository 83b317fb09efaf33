/*
 * Drives touches through a small scene and checks who hears them, in what order, and when a button
 * fires. The fixture adds named listeners and menu buttons; their callbacks write into a shared
 * diary, and news() is compared after a gesture. The expectations count on news() handing over
 * just what was written since it was last read, so the order of gestures and reads matters. Some
 * tests remove, hide or replace nodes while a touch is under way.
 */
#include "tests/engine/EmptyStage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kOnButton{300, 500};
// One unit past the button's edge: the box is 100 wide around x = 300, so it ends at 350. At scale
// 2 it reaches 400 and covers this point.
constexpr Point kBesideButton{351, 500};

class Touch : public EmptyStage {
protected:
    /// Claims every touch.
    Node& addListener(Node& parent, const std::string& name, Swallow swallow, int z = 0) {
        Node& node = parent.add(std::make_unique<Layer>(), z);
        node.listen({.began =
                         [began = note(name + " began")](const engine::Touch&) {
                             began();
                             return true;
                         },
                     .moved = note(name + " moved"),
                     .ended = note(name + " ended"),
                     .swallows = swallow == Swallow::yes});
        return node;
    }

    MenuItem& addButton(Node& menu) {
        return menu.add(engine::makeItem(makeBox({100, 40}), makeBox({100, 40}), note("fired")),
                        kOnButton);
    }

    static bool looksPressed(const MenuItem& button) {
        return !button.children()[0]->isVisible() && button.children()[1]->isVisible();
    }
};

TEST_F(Touch, GoesFromTheTopDownUntilItIsSwallowed) {
    addListener(scene(), "top", Swallow::no, 2);
    addListener(scene(), "buried", Swallow::no);
    // The child is above its parent, and the parent, added later at the same z, is above "buried".
    // The parent swallows, so "buried" stays silent.
    addListener(addListener(scene(), "parent", Swallow::yes), "child", Swallow::no);
    // This layer and the sprite lie above the listeners but listen to nothing, so they must not
    // block the touch.
    scene().add(makeColorLayer(kBlack), 9);
    scene().add(makeSprite("cup.png"), kOnButton, 9);

    drag(kOnButton, kBesideButton, 1);
    EXPECT_THAT(news(), ElementsAre("top began", "child began", "parent began",  //
                                    "top moved", "child moved", "parent moved",  //
                                    "top ended", "child ended", "parent ended"));
}

TEST_F(Touch, AButtonLooksPressedUnderTheFingerAndFiresOnRelease) {
    MenuItem& button = addButton(addListener(scene(), "layer", Swallow::yes).add(makeMenu()));
    press(kOnButton);
    EXPECT_TRUE(looksPressed(button));
    EXPECT_THAT(news(), IsEmpty());
    release(kOnButton);
    EXPECT_FALSE(looksPressed(button));
    EXPECT_THAT(news(), ElementsAre("fired"));

    press(kOnButton);
    // The button has claimed this touch, so sliding off cancels the firing without handing the
    // touch to the layer.
    moveTo(kBesideButton);
    EXPECT_FALSE(looksPressed(button));
    release(kBesideButton);
    EXPECT_THAT(news(), IsEmpty());

    // Here the layer claims the touch at its start; ending on the button neither presses nor fires
    // it.
    drag(kBesideButton, kOnButton, 1);
    EXPECT_THAT(news(), ElementsAre("layer began", "layer moved", "layer ended"));

    button.setScale(2);
    tap(kBesideButton);
    EXPECT_THAT(news(), ElementsAre("fired"));
}

TEST_F(Touch, AHiddenOrDisabledButtonLetsTheTouchPass) {
    Node& layer = addListener(scene(), "layer", Swallow::yes);
    Node& panel = layer.add(std::make_unique<Layer>());
    Menu& menu = panel.add(makeMenu());
    MenuItem& button = addButton(menu);
    for (const auto& allow : std::vector<std::function<void(bool)>>{
             [&](bool on) { button.setVisible(on); }, [&](bool on) { button.setEnabled(on); },
             [&](bool on) { menu.setVisible(on); }, [&](bool on) { menu.setEnabled(on); },
             [&](bool on) { panel.setVisible(on); }}) {
        press(kOnButton);
        // The item or one of its ancestors is switched off while the finger is down. The release
        // must not fire, and the layer hears nothing of a touch it did not claim.
        allow(false);
        release(kOnButton);
        EXPECT_THAT(news(), IsEmpty());
        tap(kOnButton);
        EXPECT_THAT(news(), ElementsAre("layer began", "layer ended"));
        allow(true);
    }
    layer.stopListening();
    tap(kOnButton);
    EXPECT_THAT(news(), ElementsAre("fired"));
    stage().removeAllTouchListeners();
    tap(kOnButton);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Touch, ListenersThatComeOrGoDuringATouchHearNoneOfTheRest) {
    Node& removed = addListener(scene(), "removed", Swallow::no);
    Node& deaf = addListener(scene(), "deaf", Swallow::no);
    press(kOnButton);
    diary.clear();
    removed.removeFromParent();
    deaf.stopListening();
    addListener(scene(), "late", Swallow::no);
    moveTo(kBesideButton);
    release(kBesideButton);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Touch, AButtonThatReplacesTheHeldOneIsNotFired) {
    Menu& menu = scene().add(makeMenu());
    addButton(menu);
    press(kOnButton);
    menu.removeAllChildren();
    step();
    // Same menu and same place under the finger, but the press belonged to the old button.
    addButton(menu);
    release(kOnButton);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Touch, AnInterruptedTouchEndsOnceAndFiresNothing) {
    const MenuItem& button = addButton(addListener(scene(), "layer", Swallow::yes).add(makeMenu()));
    press(kOnButton);
    stage().interruptTouch();
    EXPECT_FALSE(looksPressed(button));
    release(kOnButton);
    EXPECT_THAT(news(), IsEmpty());

    press(kBesideButton);
    press(kBesideButton);  // the first release never came
    // The second press has ended the pending touch, which gives the first "layer ended"; this
    // interruption gives the second.
    stage().interruptTouch();
    moveTo(kOnButton);
    release(kOnButton);
    EXPECT_THAT(news(), ElementsAre("layer began", "layer ended", "layer began", "layer ended"));
}

// The address sanitizer is the judge of these: each callback uses itself after its removal.
TEST_F(Touch, ACallbackMayRemoveWhateverIsCallingIt) {
    const std::vector<std::function<void(Node&)>> removals{
        [](Node& button) { button.removeFromParent(); },
        [](Node& button) { button.parent()->removeFromParent(); },
        [](Node& button) { dynamic_cast<MenuItem&>(button).setCallback({}); },
        [](Node&) { scene().removeAllChildren(); },
        [](Node&) { stage().removeAllTouchListeners(); },
        [](Node&) { stage().show(std::make_unique<Scene>()); },
    };
    for (const auto& remove : removals) {
        addButton(scene().add(makeMenu()))
            .setCallback([remove, survived = note("survived")](Node& button) {
                // Both captures live inside the callback that may be destroyed here. Afterwards
                // survived() uses the callback's storage and setScale() the button.
                remove(button);
                button.setScale(2);
                survived();
            });
        tap(kOnButton);
        // Finds nothing left to fire: whichever removal ran, the callback gets one tap.
        tap(kOnButton);
        EXPECT_THAT(news(), ElementsAre("survived"));
    }
}

}  // namespace
