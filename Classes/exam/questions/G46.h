#pragma once

#include "Classes/exam/UncoverAndTap.h"

/// Question 46: the producer's age. The answer is under the tape between two options.
class G46 final : public Question<G46, UncoverAndTap> {
public:
    G46();
    bool initWithGame() override;

private:
    void logTravel(Travel travel) const override;
};
