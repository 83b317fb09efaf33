#pragma once

#include "Classes/exam/CupGame.h"

/// Question 18, the cup game's first round.
class G18 final : public Question<G18, CupGame> {
public:
    bool initWithGame() override;
};
