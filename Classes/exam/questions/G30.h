#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 17: the colour of a falling bear, with a derivation that fills the whole blackboard.
class G30 final : public Question<G30, FourOptions> {
public:
    bool initWithGame() override;

private:
    void layOutExplanation(const char* text) override;
    [[nodiscard]] ColorLayer& answerDimmer() const override { return *ownAnswerMask; }

    ColorLayer* ownAnswerMask = nullptr;
};
