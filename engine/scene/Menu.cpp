/*
 * Builds the ready-made buttons and turns a touch into a button press. The listener set up by the
 * menu's constructor calls `press`, then `slide` and `release`; `press` marks one item as held,
 * and the other two find it again by that mark. All three put the same question to `responds`, so
 * an item that is disabled or hidden in mid-touch loses its pressed look on the next move and does
 * not fire.
 */
#include "engine/scene/Menu.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr Color kPressedTint{205, 205, 205};
constexpr float kPressedTextScale = 1.2f;

class TwoLookItem final : public MenuItem {
public:
    // Both looks become children of the item, so the references stay good as long as neither is
    // removed from it.
    TwoLookItem(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed)
        : normal_(add(std::move(normal))), pressed_(add(std::move(pressed))) {
        setSize(normal_.size());
        normal_.setAnchor({0, 0});
        pressed_.setAnchor({0, 0});
        pressed_.setVisible(false);
    }

private:
    void showPressed(bool pressed) override {
        normal_.setVisible(!pressed);
        pressed_.setVisible(pressed);
    }

    Node& normal_;
    Node& pressed_;
};

class TextItem final : public MenuItem {
public:
    explicit TextItem(std::unique_ptr<Label> label) : label_(add(std::move(label))) {
        setSize(label_.size());
        label_.setPosition(size().middle());
    }

private:
    void showPressed(bool pressed) override { label_.setScale(pressed ? kPressedTextScale : 1); }

    Label& label_;
};

}  // namespace

// Brings the point back into the item's own coordinates, so scale and rotation count. With a box
// 100 wide, scale 2 and the default anchor at screen x 200, under unscaled parents, a touch at x
// 260 becomes (260 - 200) / 2 + 50 = 80, which is inside.
bool MenuItem::covers(Point location) const {
    const Rect box{0, 0, size().width, size().height};
    return isShown() && box.contains(toScreen().undo(location));
}

std::unique_ptr<MenuItem> makeItem(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed,
                                   MenuItem::Callback callback) {
    auto item = std::make_unique<TwoLookItem>(std::move(normal), std::move(pressed));
    item->setCallback(std::move(callback));
    return item;
}

std::unique_ptr<MenuItem> makeImageItem(std::string_view normal, std::string_view pressed,
                                        MenuItem::Callback callback) {
    auto pressedLook = makeSprite(pressed);
    if (pressed == normal) {
        pressedLook->setColor(kPressedTint);
    }
    return makeItem(makeSprite(normal), std::move(pressedLook), std::move(callback));
}

std::unique_ptr<MenuItem> makeTextItem(std::unique_ptr<Label> label, MenuItem::Callback callback) {
    auto item = std::make_unique<TextItem>(std::move(label));
    item->setCallback(std::move(callback));
    return item;
}

Menu::Menu() {
    listen({
        .began = [this](const Touch& touch) { return press(touch); },
        .moved = [this](const Touch& touch) { slide(touch); },
        .ended = [this](const Touch& touch) { release(touch); },
        .swallows = true,
    });
}

bool Menu::press(const Touch& touch) {
    // Backwards through the drawing order, so that of two overlapping items the one drawn on top
    // gets the touch.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item != nullptr && responds(*item, touch.location)) {
            item->held_ = true;
            item->showPressed(true);
            return true;
        }
    }
    return false;
}

void Menu::slide(const Touch& touch) {
    if (MenuItem* item = heldItem()) {
        item->showPressed(responds(*item, touch.location));
    }
}

void Menu::release(const Touch& touch) {
    MenuItem* item = heldItem();
    if (item == nullptr) {
        return;
    }
    // Let go before the callback runs, and also when nothing fires, or `heldItem` would find this
    // item again at the next touch.
    item->held_ = false;
    item->showPressed(false);
    if (!touch.interrupted && responds(*item, touch.location) && item->callback_) {
        // A copy, as the callback may give its item another.
        const MenuItem::Callback callback = item->callback_;
        callback(*item);
    }
}

bool Menu::responds(const MenuItem& item, Point location) const {
    return enabled_ && item.isEnabled() && item.covers(location);
}

MenuItem* Menu::heldItem() const {
    // Looked up afresh, as the item may have been removed under the finger.
    for (const auto& child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child.get()); item != nullptr && item->held_) {
            return item;
        }
    }
    return nullptr;
}

std::unique_ptr<Menu> makeMenu() {
    return std::make_unique<Menu>();
}

}  // namespace engine
