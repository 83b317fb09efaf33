#pragma once

#include "Classes/ui/Screen.h"

/// The settings: a sound switch, the credits, a feedback button and the way back. No screen leads
/// here yet.
class SetScene final : public Scene, public Creatable<SetScene>, private Viewport {
public:
    bool init();

private:
    enum Tag { kSoundIcon = 1, kCredits = 2, kFeedback = 3, kBack = 4, kCloseCredits = 88 };

    /// The sound switch.
    bool touchBegan(Point location) override;
    void menuBtn(Node& sender);

    void addSoundIcon(bool on);
    void addAccountHint();
    void addCreditsPanel();
    void showCredits(bool shown);

    Sprite* background = nullptr;
    Sprite* soundIcon = nullptr;
    Sprite* creditsPanel = nullptr;
    MenuItem* closeItem = nullptr;
    MenuItem* feedbackItem = nullptr;
};
