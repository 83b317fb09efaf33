#pragma once

#include "Classes/registration/ChoiceScreen.h"

/// Which family to be born into.
class setFamilyBG final : public ChoiceScreen, public Creatable<setFamilyBG> {
public:
    bool init();
};
