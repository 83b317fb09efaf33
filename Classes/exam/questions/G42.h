#pragma once

#include "Classes/exam/Level.h"

class G42 final : public Question<G42> {
public:
    bool initWithGame() override;
};
