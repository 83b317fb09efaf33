#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 31: a riddle about counting strokes.
class G31 final : public Question<G31, FourOptions> {
public:
    bool initWithGame() override;
};
