#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 27: what a forged banknote costs the shopkeeper.
class G27 final : public Question<G27, FourOptions> {
public:
    bool initWithGame() override;
};
