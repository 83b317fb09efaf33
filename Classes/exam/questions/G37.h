#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 37: why two professors cannot be together.
class G37 final : public Question<G37, FourOptions> {
public:
    bool initWithGame() override;
};
