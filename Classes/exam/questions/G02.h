#pragma once

#include "Classes/exam/HiddenAnswer.h"

/// Question 2: one plus one. No option says 2, but the question's own number does.
class G02 final : public Question<G02, HiddenAnswer> {
public:
    bool initWithGame() override;
};
