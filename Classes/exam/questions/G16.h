#pragma once

#include "Classes/exam/HiddenAnswer.h"

/// Question 16: four garbled verses. The way to pass is the word "pass" in the question.
class G16 final : public Question<G16, HiddenAnswer> {
public:
    bool initWithGame() override;

private:
    void captionOption(MenuItem& option, const char* caption, const OptionColumn& column) override;
};
