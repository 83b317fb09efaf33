#pragma once

#include "Classes/exam/Drag.h"
#include "Classes/exam/Level.h"

/// Question 48: wife and mother in the water. No option is right; pulling the plug saves both.
class G48 final : public Question<G48> {
public:
    bool initWithGame() override;

private:
    bool touchBegan(Point location) override;
    void touchMoved(Point location) override;

    void drain();
    void isdisplay(Seconds elapsed);

    Drag drag{Drag::Precision::wholeUnits};
    Sprite* water = nullptr;
};
