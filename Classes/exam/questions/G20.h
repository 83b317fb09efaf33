#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 5: the plural of a boy.
class G20 final : public Question<G20, FourOptions> {
public:
    bool initWithGame() override;
};
