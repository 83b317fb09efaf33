#pragma once

#include "Classes/exam/Level.h"

class G17 final : public Question<G17> {
public:
    bool initWithGame() override;
};
