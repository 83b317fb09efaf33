#pragma once

#include "Classes/exam/Level.h"

class G19 final : public Question<G19> {
public:
    bool initWithGame() override;
};
