#pragma once

#include "Classes/exam/Level.h"

class G30 final : public Question<G30> {
public:
    bool initWithGame() override;
};
