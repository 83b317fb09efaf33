#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 21: what to tell a great man who is dead.
class G21 final : public Question<G21, FourOptions> {
public:
    bool initWithGame() override;
};
