#pragma once

#include "Classes/exam/Level.h"

class G25_1 final : public Question<G25_1> {
public:
    bool initWithGame() override;
};
