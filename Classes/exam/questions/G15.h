#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 15: how a martial arts master senses danger.
class G15 final : public Question<G15, FourOptions> {
public:
    bool initWithGame() override;
};
