#pragma once

#include "Classes/exam/Drag.h"
#include "Classes/exam/Level.h"

/// Question 28: "54 / 9", to which no option is the answer until the "4" is dragged before the "5".
class G28 final : public Question<G28> {
public:
    bool initWithGame() override;

private:
    bool touchBegan(Point location) override;
    void touchMoved(Point location) override;
    void touchEnded(Point location) override;
    void choose(Node& sender) override;

    Drag drag{Drag::Precision::wholeUnits};
    Label* digit = nullptr;
    bool digitPlaced = false;
};
