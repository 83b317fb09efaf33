// The answers to the whole exam, as a player would give them.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "tests/support/Game.h"

struct Solution {
    const char* screen;
    /// Plays a fresh screen until its answer panel shows or, if it has none, the next screen does.
    std::function<void(Game&)> solve;
    /// Gives one wrong answer on a fresh screen, and leaves it solvable once the hit has passed.
    /// Empty where that cannot be done.
    std::function<void(Game&)> blunder{};
};

/// In the exam's order.
std::span<const Solution> walkthrough();
const Solution& solutionOf(std::string_view screen);

/// Watches a fresh round of the cup game until the cups rest, and returns where the coin is.
Point followCoin(Game& game);
