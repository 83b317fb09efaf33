// Everything that the game can show, and how to get there.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "tests/support/Game.h"

struct KnownScreen {
    /// The class name, followed by the state where one class has several looks.
    std::string name;
    /// Takes a game that has just been launched there, with the hidden switch on or off.
    std::function<void(Game&)> open;
};

/// In the order in which a player meets them, and then those that nothing leads to.
std::span<const KnownScreen> everyScreen();

/// Answers the registration's page on show without paying, if there is one, and says so.
bool answerForFree(Game& game);
