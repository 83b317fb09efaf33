#pragma once

#include "Classes/exam/HiddenAnswer.h"

/// Question 8: which ward is the oddly dressed patient going to? The word is in the question.
class G03 final : public Question<G03, HiddenAnswer> {
public:
    bool initWithGame() override;
};
