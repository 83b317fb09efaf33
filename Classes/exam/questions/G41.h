#pragma once

#include "Classes/exam/NumberPuzzle.h"

/// Question 41: which place is the car parked in? The numbers make sense upside down.
class G41 final : public Question<G41, NumberPuzzle> {
public:
    bool initWithGame() override;
};
