#pragma once

#include "Classes/exam/Level.h"

class G44 final : public Question<G44> {
public:
    bool initWithGame() override;
};
