#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 40: what a cow and a frog buy at the market.
class G40 final : public Question<G40, FourOptions> {
public:
    bool initWithGame() override;
};
