#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 36: the illness that students catch most.
class G36 final : public Question<G36, FourOptions> {
public:
    bool initWithGame() override;
};
