#pragma once

#include "Classes/exam/NumberPuzzle.h"

/// Question 42: a sum of ones, whose line breaks hide two elevens.
class G42 final : public Question<G42, NumberPuzzle> {
public:
    bool initWithGame() override;
};
