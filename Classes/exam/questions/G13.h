#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 13: a herbal tea's name in English.
class G13 final : public Question<G13, FourOptions> {
public:
    bool initWithGame() override;
};
