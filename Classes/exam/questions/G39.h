#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 39: a blank that the alkali metals fill.
class G39 final : public Question<G39, FourOptions> {
public:
    bool initWithGame() override;
};
