#pragma once

#include "Classes/exam/Level.h"

class G16 final : public Question<G16> {
public:
    bool initWithGame() override;
};
