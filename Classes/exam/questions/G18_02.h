#pragma once

#include "Classes/exam/Level.h"

class G18_02 final : public Question<G18_02> {
public:
    bool initWithGame() override;
};
