#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 24: "unbelievable" in Chinese.
class G24 final : public Question<G24, FourOptions> {
public:
    bool initWithGame() override;
};
