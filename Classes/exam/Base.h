#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Classes/ui/Screen.h"
#include "Classes/ui/Widgets.h"
#include "engine/runtime/Notifications.h"

/// What every question screen stands on: the paper, the lives, the skip button, the answer panel,
/// the price of a wrong answer and the bomb.
class Base : public Layer, protected Viewport {
public:
    static constexpr int kOkTag = 88;
    static constexpr int kSkipTag = 102;
    /// The "X" between the portrait and the number of lives.
    static constexpr int kLivesCrossTag = 994;
    static constexpr int kBombCounterTag = 995;
    static constexpr int kLivesCounterTag = 997;

    /// The level on stage, or null.
    static Base* getThis();
    /// See `layOutByCharacter`.
    static std::unique_ptr<Label> horizontalSpacingANDverticalSpacing(std::string_view text,
                                                                      std::string_view font,
                                                                      float size, float hGap,
                                                                      float vGap, float maxWidth);

    virtual void skipLevel(Node* sender) = 0;

protected:
    /// How an explanation is set on the answer panel.
    struct ExplanationLayout {
        /// The first character's centre, from the panel's.
        Point start{-220, 0};
        float lineGap = -5;
        float width = 500;
    };

    void onEnterStage() override;
    void onLeaveStage() override;

    /// The backgrounds, the lives and the skip button.
    void initWithBase();
    void addHP();
    static void menuBtn(Node& sender);

    /// Builds the answer panel, hidden.
    void addtickling(std::string_view text);
    /// The same, leaving `answerMask` alone: the panel's dimmer is returned instead.
    ColorLayer& buildAnswerPanel(std::string_view text, const ExplanationLayout& layout);

    /// A wrong answer: takes a life, and with the last one ends the exam. It costs nothing while
    /// the hit picture plays, nor once the answer panel is shown.
    void isGameOver(int level);
    void removeHit();

    void addBomb();
    void resetTime(Seconds elapsed);
    /// Stops the bomb, and every other timer of the level.
    void stopTime();

    static void playbgMusic(const std::string& file);
    static void playEffectMusic(const std::string& file);

    // Hints are not shown, but every question says what its own would be.
    static void addPrompt(std::string_view /*hint*/, Point /*target*/) {}
    static void zoom(Seconds /*elapsed*/) {}
    void scheduleZoom();

    /// Set while the hit picture plays.
    bool hitLock = false;
    Sprite* answerFrame = nullptr;
    MenuItem* answerOkItem = nullptr;
    ColorLayer* answerMask = nullptr;

private:
    /// From one life left to five.
    using Portraits = std::array<const char*, 5>;
    static const Portraits boy1HpImages;
    static const Portraits boy2HpImages;
    static const Portraits girl1HpImages;
    static const Portraits girl2HpImages;

    static const Portraits& candidatePortraits();
    void showPortrait(float x);
    void showHit();

    Sprite* hpSprite = nullptr;
    int lastHp = 0;
    Sprite* hitSprite = nullptr;
    int bombSeconds = 0;
    engine::Notifications::Subscription skipSubscription;
};
