#pragma once

#include "Classes/exam/Level.h"

class G18 final : public Question<G18> {
public:
    bool initWithGame() override;
};
