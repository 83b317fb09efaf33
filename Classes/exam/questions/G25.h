#pragma once

#include "Classes/exam/Level.h"

/// Question 25: what matters most in an exam. Every option is wrong; the answer is on the page
/// above, which a swipe pulls down.
class G25 final : public Question<G25> {
public:
    bool initWithGame() override;

private:
    bool touchBegan(Point location) override;
    void touchMoved(Point location) override;
    void isJumpToNext();

    /// How far the finger is below where it began.
    float swipeDistance = 0;
    float touchStartY = 0;
};
