#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 23: what set off the May Fourth Movement.
class G23 final : public Question<G23, FourOptions> {
public:
    bool initWithGame() override;
};
