#pragma once

#include "Classes/exam/PickAndConfirm.h"

/// Question 34: the mothers of two rivals are two characters of a famous lament.
class G34 final : public Question<G34, PickAndConfirm> {
public:
    bool initWithGame() override;
};
