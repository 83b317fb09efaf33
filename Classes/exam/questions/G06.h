#pragma once

#include "Classes/exam/FourOptions.h"

/// Question 6: everything is upside down, except the right option.
class G06 final : public Question<G06, FourOptions> {
public:
    bool initWithGame() override;

private:
    void layOutQuestion(const char* text) override;
    void captionOption(MenuItem& option, const char* caption, const OptionColumn& column) override;
};
