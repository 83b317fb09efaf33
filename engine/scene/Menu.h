// Buttons. An item works only as the child of a menu, which takes the touches for it.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A button, placed by its centre. Captions are added to it as children.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Node& sender)>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether it is shown, with this point of the screen in its box.
    [[nodiscard]] bool covers(Point location) const;

private:
    friend class Menu;

    virtual void showPressed(bool /*pressed*/) {}

    Callback callback_;
    bool enabled_ = true;
    bool held_ = false;
};

/// An item with two looks, each placed by its lower-left corner; it is as large as the normal one.
std::unique_ptr<MenuItem> makeItem(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed,
                                   MenuItem::Callback callback = {});
/// An item of two pictures. Given the same picture twice, it darkens while pressed.
std::unique_ptr<MenuItem> makeImageItem(std::string_view normal, std::string_view pressed,
                                        MenuItem::Callback callback = {});
/// An item whose label swells while pressed.
std::unique_ptr<MenuItem> makeTextItem(std::unique_ptr<Label> label,
                                       MenuItem::Callback callback = {});

/// Swallows the touches that begin on one of its items. The item shows its pressed look while the
/// finger is on it, and fires if the finger is lifted there. An item that is hidden or disabled,
/// itself or through its menu, lets the touch pass.
class Menu final : public Layer {
public:
    Menu();

    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool press(const Touch& touch);
    void slide(const Touch& touch);
    void release(const Touch& touch);
    [[nodiscard]] bool responds(const MenuItem& item, Point location) const;
    [[nodiscard]] MenuItem* heldItem() const;

    bool enabled_ = true;
};

std::unique_ptr<Menu> makeMenu();

}  // namespace engine
