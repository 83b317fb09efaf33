#pragma once

#include "Classes/exam/Level.h"

class G49 final : public Question<G49> {
public:
    bool initWithGame() override;
};
