#pragma once

#include "Classes/exam/Level.h"

class G09 final : public Question<G09> {
public:
    bool initWithGame() override;
};
