#pragma once

#include "Classes/ui/Screen.h"

/// The home screen: the school, the title and the start button.
class MenuScene final : public Scene, public Creatable<MenuScene>, private Viewport {
public:
    enum Tag { kStart = 2, kShare = 5, kDiscover = 6, kFreeCoins = 7, kGuide = 11 };

    bool init();
    static void menuBtn(Node& sender);

private:
    void onEnterStage() override;
    void onLeaveStage() override;

    /// Builds the screen.
    void jumpTo(Seconds elapsed);
    void prepareShortcuts() const;
};
