#pragma once

#include "Classes/exam/Level.h"

class G34 final : public Question<G34> {
public:
    bool initWithGame() override;
};
