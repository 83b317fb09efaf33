#pragma once

#include "Classes/exam/CupGame.h"

/// Question 18, the cup game's second round: faster.
class G18_01 final : public Question<G18_01, CupGame> {
public:
    bool initWithGame() override;
};
