#pragma once

#include "Classes/registration/ChoiceScreen.h"

/// A map on which to pick a birthplace.
class setCountry final : public ChoiceScreen, public Creatable<setCountry> {
public:
    bool init();
};
