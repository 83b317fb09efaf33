#pragma once

#include <vector>

#include "Classes/exam/Level.h"

/// Question 19: find the smallest dot. It poses as the full stop after the number.
class G19 final : public Question<G19, TouchOnly> {
public:
    bool initWithGame() override;

private:
    Sprite& addDot(const char* picture, Point place, float scale);
    bool touchBegan(Point location) override;
    /// Answers with the dot at this point, and returns it if it is a decoy.
    Sprite* spriteOfPoint(Point point);

    Sprite* touchedDot = nullptr;
    /// The decoys, then the target.
    std::vector<Sprite*> dots;
    Sprite* targetDot = nullptr;
};
