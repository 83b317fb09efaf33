#pragma once

#include "Classes/exam/Level.h"

/// Question 26: what to eat on a desert island. Not the options: the fish in the picture.
class G26 final : public Question<G26> {
public:
    bool initWithGame() override;
    void isCorrenct(Node& sender) override;

private:
    bool touchBegan(Point location) override;
    void isDisplay(Seconds elapsed) override;

    Sprite* fish = nullptr;
};
