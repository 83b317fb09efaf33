#pragma once

#include "Classes/exam/Level.h"

class G06 final : public Question<G06> {
public:
    bool initWithGame() override;
};
