#pragma once

#include "Classes/exam/Drag.h"
#include "Classes/exam/Level.h"

/// Question 49: the last runner asks how to finish first. Bring the finishing flag to him.
class G49 final : public Question<G49> {
public:
    bool initWithGame() override;

private:
    bool touchBegan(Point location) override;
    void touchMoved(Point location) override;
    void touchEnded(Point location) override;
    void touchInterrupted(Point /*location*/) override { keepInReach(drag); }

    MenuItem& addRunner(const char* picture, int tag, Point position);
    void choose(Node& runner) override;
    /// Here it is the wrong answer that comes late, after the tapped runner's pulse.
    void isDisplay(Seconds elapsed) override;

    Drag drag{Drag::Precision::exact};
    Menu* runnerMenu = nullptr;
    MenuItem* runnerOne = nullptr;
    MenuItem* runnerTwo = nullptr;
    /// At the feet of the runner who asks.
    Rect frontZone;
    /// On the bend, which he still reaches first.
    Rect farZone;
};
