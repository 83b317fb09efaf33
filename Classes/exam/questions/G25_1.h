#pragma once

#include "Classes/exam/Level.h"

/// Question 25, looking up from the paper: what matters most is the teacher. Nothing here costs a
/// life.
class G25_1 final : public Question<G25_1, TouchOnly> {
public:
    bool initWithGame() override;

private:
    bool touchBegan(Point location) override;
};
