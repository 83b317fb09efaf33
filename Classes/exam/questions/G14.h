#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 14: a classical exclamation in today's words.
class G14 final : public Question<G14, FourOptions> {
public:
    bool initWithGame() override;
};
