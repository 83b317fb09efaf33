#pragma once

#include "Classes/exam/Level.h"

class G41 final : public Question<G41> {
public:
    bool initWithGame() override;
};
