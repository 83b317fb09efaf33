#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 7: how many letters are left when ET has gone.
class G29 final : public Question<G29, FourOptions> {
public:
    bool initWithGame() override;
};
