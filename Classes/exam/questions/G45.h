#pragma once

#include "Classes/exam/Level.h"

class G45 final : public Question<G45> {
public:
    bool initWithGame() override;
};
