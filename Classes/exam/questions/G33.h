#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 33: name a bird from its leg. The candidate bares his own, and asks for his name.
class G33 final : public Question<G33, FourOptions> {
public:
    bool initWithGame() override;

private:
    void answerRight() override;
    void ShowFinger();
};
