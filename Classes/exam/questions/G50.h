#pragma once

#include "Classes/exam/Level.h"

class G50 final : public Question<G50> {
public:
    bool initWithGame() override;
};
