#pragma once

#include "Classes/exam/Level.h"

class G33 final : public Question<G33> {
public:
    bool initWithGame() override;
};
