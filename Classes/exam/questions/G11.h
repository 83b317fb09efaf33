#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 11: whose soldiers stand most evenly.
class G11 final : public Question<G11, FourOptions> {
public:
    bool initWithGame() override;
};
