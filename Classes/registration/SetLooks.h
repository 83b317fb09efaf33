#pragma once

#include "Classes/registration/ChoiceScreen.h"

/// Two faces on sale, or the luck of the draw.
class SetLooks final : public ChoiceScreen, public Creatable<SetLooks> {
public:
    bool init();

private:
    void addPackage(const char* picture, Point position, int z, const char* name, int price);
};
