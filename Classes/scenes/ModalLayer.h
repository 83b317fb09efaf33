#pragma once

#include "Classes/ui/Screen.h"

/// A poster over a dimmed screen, which takes no touches while it hangs there. No screen shows it
/// yet.
class ModalLayer final : public Layer, public Creatable<ModalLayer> {
public:
    bool init();
    /// Empty at first; the buttons added to it are all that the player can press.
    [[nodiscard]] Menu& getMenu() const { return *menu; }

private:
    bool touchBegan(Point /*location*/) override { return true; }

    ColorLayer* dimmer = nullptr;
    Menu* menu = nullptr;
};
