#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 4: desks and stools, and the teacher's age.
class G22 final : public Question<G22, FourOptions> {
public:
    bool initWithGame() override;
};
