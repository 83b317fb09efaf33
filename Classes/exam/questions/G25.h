#pragma once

#include "Classes/exam/Level.h"

class G25 final : public Question<G25> {
public:
    bool initWithGame() override;
};
