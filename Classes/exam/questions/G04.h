#pragma once

#include "Classes/exam/Level.h"

class G04 final : public Question<G04> {
public:
    bool initWithGame() override;
};
