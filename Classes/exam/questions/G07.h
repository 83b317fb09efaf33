#pragma once

#include "Classes/exam/Level.h"

class G07 final : public Question<G07> {
public:
    bool initWithGame() override;
};
