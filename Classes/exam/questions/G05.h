#pragma once

#include "Classes/exam/UncoverAndTap.h"

/// Question 20: a note in the text says "take me away", and the answer lies under it.
class G05 final : public Question<G05, UncoverAndTap> {
public:
    G05();
    bool initWithGame() override;

private:
    void touchMoved(Point location) override;
    /// Even while the hit picture plays.
    [[nodiscard]] bool acceptsTarget() const override { return answered == 0; }
};
