#pragma once

#include <vector>

#include "Classes/exam/Level.h"

/// Question 43: balls rise towards a line, but the ten points come from tapping the word "score".
class G43 final : public Question<G43> {
public:
    bool initWithGame() override;

private:
    bool touchBegan(Point location) override;

    void newBall(Seconds elapsed);
    void moveBall(Seconds elapsed);
    void removeBall(Sprite& ball);
    void addScore(Node& sender);
    void setScore(int points);
    /// The height that a ball's centre must not pass.
    [[nodiscard]] float ceiling() const { return 0.7f * h; }

    /// Oldest first.
    std::vector<Sprite*> balls;
    int score = 0;
};
