#pragma once

#include "Classes/exam/Level.h"

class G08 final : public Question<G08> {
public:
    bool initWithGame() override;
};
