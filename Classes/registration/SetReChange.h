#pragma once

#include "Classes/registration/ChoiceScreen.h"

/// An invitation to earn coins on the offer wall, as often as the candidate likes.
class SetReChange final : public ChoiceScreen, public Creatable<SetReChange> {
public:
    bool init();

private:
    void choose(int tag) override;

    Label* rechargeCaption = nullptr;
};
