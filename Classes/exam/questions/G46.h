#pragma once

#include "Classes/exam/Level.h"

class G46 final : public Question<G46> {
public:
    bool initWithGame() override;
};
