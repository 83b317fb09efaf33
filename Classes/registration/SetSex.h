#pragma once

#include "Classes/registration/ChoiceScreen.h"

/// Boy or girl? Being a girl costs coins, which count towards no score.
class SetSex final : public ChoiceScreen, public Creatable<SetSex> {
public:
    bool init();

private:
    void takeFree() override;
    void buy(int price) override;
};
