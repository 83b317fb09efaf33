#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 3: a song in Martian script, whose title is wanted.
class G12 final : public Question<G12, FourOptions> {
public:
    bool initWithGame() override;
};
