#pragma once

#include "Classes/exam/CupGame.h"

/// Question 18, the cup game's last round: faster still.
class G18_02 final : public Question<G18_02, CupGame> {
public:
    bool initWithGame() override;
};
