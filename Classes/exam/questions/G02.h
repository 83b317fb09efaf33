#pragma once

#include "Classes/exam/Level.h"

class G02 final : public Question<G02> {
public:
    bool initWithGame() override;
};
