#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 1: a riddle couplet about a vacuum flask. The exam's music starts here.
class G01 final : public Question<G01, FourOptions> {
public:
    bool initWithGame() override;
};
