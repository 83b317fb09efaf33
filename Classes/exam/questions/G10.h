#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 10: how many elder brothers Aladdin has.
class G10 final : public Question<G10, FourOptions> {
public:
    bool initWithGame() override;
};
