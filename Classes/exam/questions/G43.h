#pragma once

#include "Classes/exam/Level.h"

class G43 final : public Question<G43> {
public:
    bool initWithGame() override;
};
