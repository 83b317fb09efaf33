#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 9: which animal the teacher calls on first.
class G47 final : public Question<G47, FourOptions> {
public:
    bool initWithGame() override;
};
