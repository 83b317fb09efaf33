#pragma once

#include "Classes/exam/Level.h"

class G18_01 final : public Question<G18_01> {
public:
    bool initWithGame() override;
};
