#pragma once

#include "Classes/exam/Drag.h"
#include "Classes/exam/Level.h"

/// Question 50: win at noughts and crosses before the bomb goes off, with the "X" of the lives.
class G50 final : public Question<G50> {
public:
    bool initWithGame() override;
    void isCorrenct(Node& sender) override;
    void skipLevel(Node* sender) override;

private:
    bool touchBegan(Point location) override;
    void touchMoved(Point location) override;
    void touchEnded(Point location) override;
    void touchInterrupted(Point /*location*/) override { keepInReach(drag); }
    void isdisplay(Seconds /*elapsed*/) { reveal(); }

    [[nodiscard]] Node& cross() const { return *childTagged(kLivesCrossTag); }

    Drag drag{Drag::Precision::exact};
    Sprite* grid = nullptr;
    /// The empty cell of the third row, where the finger has to be lifted.
    const Rect dropZone{w / 2 - 70, 0.3f * h, 120, 120};
};
