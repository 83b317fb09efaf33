#pragma once

#include "Classes/exam/Level.h"

class G05 final : public Question<G05> {
public:
    bool initWithGame() override;
};
