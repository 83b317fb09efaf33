#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 38: who has the most telephone numbers.
class G38 final : public Question<G38, FourOptions> {
public:
    bool initWithGame() override;
};
