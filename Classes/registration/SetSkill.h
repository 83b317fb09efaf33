#pragma once

#include "Classes/registration/ChoiceScreen.h"

/// What to be good at.
class SetSkill final : public ChoiceScreen, public Creatable<SetSkill> {
public:
    bool init();
};
