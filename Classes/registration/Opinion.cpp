/*
 * Builds a note with a pulsing sprite and a menu of one button, whose tap replaces the page's
 * contents with the dialogue.
 */
#include "Classes/registration/Opinion.h"

#include "Classes/registration/EndRegister.h"

namespace {

constexpr int kDoneTag = 1;

}  // namespace

bool Opinion::init() {
    addPaper();
    addTitle("意见书", 380);

    Sprite& vrakko = add(makeSprite("vrakko.png"), {w / 2 + 30, 0.55f * h}, 4);
    addCaption(vrakko, "Vrakko啊", 30, -150);
    vrakko.run(pulse());

    auto done = makeButton(look::kSmall, kDoneTag, [this](Node& sender) { jumpTo(sender); });
    done->setScale(1.3f);
    addCaption(*done, "完成", 26, 10);
    add(makeMenu(), 4).add(std::move(done), centre() - Point{0, 240});
    return true;
}

void Opinion::jumpTo(Node& sender) {
    if (sender.tag() == kDoneTag) {
        // Nothing may use `sender` after this call: it removes the menu that the button belongs
        // to.
        turnTo(EndRegister::create<>, 6);
    }
}
