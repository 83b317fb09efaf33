#pragma once

#include "Classes/exam/HiddenAnswer.h"

/// Question 30: "WHAT is the most precious." It ends in a full stop, so WHAT is.
class G17 final : public Question<G17, HiddenAnswer> {
public:
    bool initWithGame() override;
};
