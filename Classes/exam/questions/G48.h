#pragma once

#include "Classes/exam/Level.h"

class G48 final : public Question<G48> {
public:
    bool initWithGame() override;
};
