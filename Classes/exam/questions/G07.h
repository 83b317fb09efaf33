#pragma once

#include "Classes/exam/Drag.h"
#include "Classes/exam/Level.h"

/// Question 29: two teachers in a pond, and one brick. It is meant for the lifeguard.
class G07 final : public Question<G07, TouchOnly> {
public:
    bool initWithGame() override;

private:
    bool touchBegan(Point location) override;
    void touchMoved(Point location) override;
    void touchEnded(Point location) override;
    void touchInterrupted(Point location) override;

    [[nodiscard]] Node& brick() const;
    [[nodiscard]] Rect grabBox() const;
    /// The tag of the person on whom the brick lies, or `kNoTag`.
    [[nodiscard]] int personUnderBrick() const;
    void strike(int personTag);
    /// The brick has hit the wrong person.
    void baotou(Seconds elapsed);
    /// The brick has hit the lifeguard.
    void baotou2(Seconds elapsed);

    Drag drag{Drag::Precision::wholeUnits};
    Sprite* splash = nullptr;
    /// Set by a hit, so that a brick left lying on somebody does not strike again at every tap.
    bool splashLock = false;
    /// Moves since a touch last ended.
    int moveCount = 0;
};
