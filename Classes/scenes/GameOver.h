#pragma once

#include <memory>
#include <string_view>

#include "Classes/ui/Screen.h"
#include "Classes/ui/Widgets.h"

/// The flunked candidate in tears, with buttons to sit the exam again or go home. With the hidden
/// switch off, an offer of revival has to be closed first.
class GameOver final : public Layer, public Creatable<GameOver>, private Viewport {
public:
    static ScenePtr createScene(int failedLevel);
    /// The game-over screen on stage, or null.
    static GameOver* getThis();
    /// See `layOutByCharacter`.
    static std::unique_ptr<Label> horizontalSpacingANDverticalSpacing(std::string_view text,
                                                                      std::string_view font,
                                                                      float size, float hGap,
                                                                      float vGap, float maxWidth);

    bool init(int failedLevel);
    /// Goes back to the failed question, where the restart button goes back to the first.
    void Restart();

private:
    enum Tag { kRestart = 1, kHome = 2, kClose = 3, kRevive = 4 };

    void onEnterStage() override;
    void onLeaveStage() override;

    MenuItem& addButton(Menu& menu, Look look, Tag tag, Point position);
    void ReStar(Node& sender);
    void setExitsEnabled(bool enabled);

    void resurgence(Seconds elapsed);
    void openDialog();
    void closeDialog();

    int level = 0;
    Sprite* portraitSprite = nullptr;
    MenuItem* restartItem = nullptr;
    MenuItem* homeItem = nullptr;

    bool dialogOpen = false;
    ColorLayer* reviveMask = nullptr;
    // These exist only while the dialog is open.
    Sprite* reviveFrame = nullptr;
    Label* reviveTitle = nullptr;
    Label* reviveText = nullptr;
    Menu* reviveMenu = nullptr;
    MenuItem* blockerItem = nullptr;
};
