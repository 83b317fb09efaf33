#pragma once

#include "Classes/exam/PickAndConfirm.h"

/// Question 47: build a couplet from six characters, each half reading the same backwards.
class G09 final : public Question<G09, PickAndConfirm> {
public:
    bool initWithGame() override;

private:
    void onPicked(const std::string& text) override;
};
