#pragma once

#include "Classes/exam/Level.h"

class G03 final : public Question<G03> {
public:
    bool initWithGame() override;
};
