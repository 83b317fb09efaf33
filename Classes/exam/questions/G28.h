#pragma once

#include "Classes/exam/Level.h"

class G28 final : public Question<G28> {
public:
    bool initWithGame() override;
};
