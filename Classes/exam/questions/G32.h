#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 32: why the moon does not circle the sun.
class G32 final : public Question<G32, FourOptions> {
public:
    bool initWithGame() override;
};
