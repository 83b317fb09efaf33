#pragma once

#include "Classes/exam/Level.h"

class G26 final : public Question<G26> {
public:
    bool initWithGame() override;
};
