#pragma once

#include "Classes/exam/Level.h"

class G35 final : public Question<G35> {
public:
    bool initWithGame() override;
};
