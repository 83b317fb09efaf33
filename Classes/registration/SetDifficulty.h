#pragma once

#include "Classes/registration/ChoiceScreen.h"

/// How hard shall life be? Only the abyss is free.
class SetDifficulty final : public ChoiceScreen, public Creatable<SetDifficulty> {
public:
    bool init();
};
