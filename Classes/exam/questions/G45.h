#pragma once

#include "Classes/exam/Drag.h"
#include "Classes/exam/Level.h"

/// Question 45: a boy lacks an eye, and the full stop after the number is just the right size.
class G45 final : public Question<G45> {
public:
    bool initWithGame() override;

private:
    bool touchBegan(Point location) override;
    void touchMoved(Point location) override;

    Drag drag{Drag::Precision::wholeUnits};
    Sprite* head = nullptr;
    Label* dot = nullptr;
};
