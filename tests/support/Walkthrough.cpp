/*
 * Holds a table that pairs screens with scripts of touches, one that solves the screen and often
 * one that answers it wrongly. Small factories such as tap, drag and wait return closures, and
 * inTurn chains them, so building the table touches no game; the moves happen once a caller passes
 * a Game to solve or blunder. The table is built on first use and then shared by walkthrough and
 * solutionOf. The cup rounds are the exception to fixed places: their tap depends on what
 * followCoin sees.
 */
#include "tests/support/Walkthrough.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

using Moves = std::function<void(Game&)>;

/// Places are given from the screen's vertical middle line, so that they hold at any width.
Point at(const Game& game, Point place) {
    return {game.w / 2 + place.x, place.y};
}

// The option is looked up when the move is played, because no game exists while the table is
// built.
Moves tapOption(int tag, float offset = 220, float step = 100) {
    return [=](Game& game) { game.tap(game.option(tag, offset, step)); };
}

Moves tap(Point place, int times = 1) {
    return [=](Game& game) {
        for (int i = 0; i < times; ++i) {
            game.tap(at(game, place));
        }
    };
}

Moves drag(Point from, Point to) {
    return [=](Game& game) { game.drag(at(game, from), at(game, to)); };
}

Moves wait(std::chrono::duration<float> time) {
    return [=](Game& game) { game.wait(time); };
}

// The closure copies the vector, since the braced lists passed in are gone before anything is
// played.
Moves inTurn(const std::vector<Moves>& all) {
    return [=](Game& game) {
        for (const Moves& moves : all) {
            moves(game);
        }
    };
}

/// For a target that pulses before the panel shows.
Moves tapTarget(Point place) {
    return inTurn({tap(place), wait(0.6s)});
}

// The blunder takes the next tag and wraps after 4, so a right answer of 1 gives 2 and 4 gives 1.
Solution fourOptions(const char* screen, int rightTag, float offset = 220) {
    return {screen, tapOption(rightTag, offset), tapOption(rightTag % 4 + 1, offset)};
}

/// A grid of buttons from which characters are picked, with confirm on the left of undo.
struct Keyboard {
    Point first;
    Point pitch;
    int columns;
    float confirmY;
};

Solution picks(const char* screen, const Keyboard& keys, const std::vector<int>& rightKeys) {
    // Capturing keys by reference is enough: enter runs only inside picks, and the moves it
    // returns hold finished points.
    const auto enter = [&keys](const std::vector<int>& picked) {
        std::vector<Moves> moves;
        for (const int key : picked) {
            // Keys count from 0 along each row, and rows go down as y falls. On G34, key 9 with 5
            // columns is row 1, column 4, so x is -230 + 4 * 110 = 210 and y is 506 - 100 = 406.
            const int row = key / keys.columns;
            moves.push_back(
                tap({keys.first.x + keys.pitch.x * static_cast<float>(key % keys.columns),
                     keys.first.y - keys.pitch.y * static_cast<float>(row)}));
        }
        moves.push_back(tap({-150, keys.confirmY}));
        return inTurn(moves);
    };
    // The wrong answer is the right one reversed, {9, 1} for {1, 9}, so a sequence that reads the
    // same both ways would not work here.
    const std::vector<int> backwards(rightKeys.rbegin(), rightKeys.rend());
    return {screen, enter(rightKeys), inTurn({enter(backwards), tap({150, keys.confirmY})})};
}

// Needs a round that has not begun to shuffle. The point comes from a cup's own position, so it is
// tapped as it is, without at().
void winCupRound(Game& game) {
    game.tap(followCoin(game));
    game.step(40);
}

// The order matters, as the whole exam is played by going down this list. An entry with two
// members leaves blunder empty, and callers must check for that before calling it.
std::vector<Solution> solutions() {
    return {
        fourOptions("G01", 1),
        {"G02", tapTarget({-240, 956}), tapOption(1)},
        fourOptions("G12", 4, 300),
        fourOptions("G22", 1),
        fourOptions("G20", 4),
        fourOptions("G06", 4, 40),
        fourOptions("G29", 2),
        {"G03", tapTarget({-175, 809}), tapOption(2, 300)},
        fourOptions("G47", 2),
        fourOptions("G10", 3),
        fourOptions("G11", 2),
        {"G08", inTurn({drag({90, 966}, {-55, 717}), wait(0.3s)}), tap({-165, 432})},
        fourOptions("G13", 4),
        fourOptions("G14", 1),
        fourOptions("G15", 4),
        {"G16", tapTarget({150, 956}), tapOption(3, 130, 150)},
        fourOptions("G30", 3),
        {"G18", winCupRound},
        {"G18_01", winCupRound},
        {"G18_02", winCupRound},
        {"G19", tapTarget({-220, 946}), tap({-150, 625})},
        {"G05", inTurn({drag({-60, 852}, {120, 740}), tapTarget({-60, 852})}), tapOption(4, 300)},
        fourOptions("G21", 4),
        {"G04", tapTarget({-280, 976}), tap({280, 976})},
        fourOptions("G23", 1),
        fourOptions("G24", 1),
        {"G25", inTurn({drag({0, 880}, {0, 600}), wait(0.5s)}), tapOption(3)},
        {"G25_1", tapTarget({-60, 379})},
        {"G26", tapTarget({110, 852}), tapOption(2, 430, 80)},
        fourOptions("G27", 3),
        {"G28", inTurn({drag({-125, 956}, {-180, 956}), tapOption(2)}), tapOption(2)},
        {"G07", inTurn({drag({-150, 268}, {180, 430}), wait(0.1s)})},
        {"G17", tapTarget({-180, 956}), tapOption(4)},
        fourOptions("G31", 1),
        fourOptions("G32", 3),
        fourOptions("G33", 3, 300),
        picks("G34", {{-230, 506}, {110, 100}, 5, 318}, {1, 9}),
        {"G35", tap({60, 760}, 9), inTurn({tap({-200, 454}), wait(0.4s)})},
        fourOptions("G36", 2),
        fourOptions("G37", 3),
        fourOptions("G38", 3),
        fourOptions("G39", 1),
        fourOptions("G40", 4),
        picks("G41", {{-180, 406}, {88, 88}, 5, 183}, {8, 7}),
        picks("G42", {{-180, 406}, {88, 88}, 5, 188}, {3, 0}),
        {"G43", tap({-250, 909}, 10)},
        {"G44",
         inTurn({drag({-135, 386}, {-25, 386}), drag({125, 386}, {15, 386}), tap({-5, 380})}),
         tap({-235, 386})},
        {"G45", inTurn({drag({-220, 949}, {-125, 860}), drag({-125, 860}, {-120, 856})}),
         tapOption(1, 350)},
        {"G46", inTurn({drag({0, 556}, {200, 860}), tapTarget({0, 556})}), tapOption(1, 220, 120)},
        picks("G09", {{-250, 476}, {95, 0}, 6, 368}, {2, 2, 3, 4, 3, 2, 2, 0, 0, 5, 1, 5, 0, 0}),
        {"G48", inTurn({drag({230, 686}, {270, 780}), wait(2s)}), tapOption(1, 350)},
        {"G49", drag({20, 795}, {235, 554}), inTurn({tap({0, 454}), wait(0.6s)})},
        {"G50", inTurn({drag({-160, 66}, {0, 410}), wait(0.3s)}), wait(10s)},
    };
}

}  // namespace

// The static vector is filled once and lives until the program ends, so spans and references into
// it stay valid.
std::span<const Solution> walkthrough() {
    static const std::vector<Solution> kSolutions = solutions();
    return kSolutions;
}

// The name is compared by its characters, not by pointer, because one side is a string_view. An
// unknown name throws.
const Solution& solutionOf(std::string_view screen) {
    const auto found = std::ranges::find(walkthrough(), screen, &Solution::screen);
    if (found == walkthrough().end()) {
        throw std::invalid_argument("no solution for " + std::string(screen));
    }
    return *found;
}

Point followCoin(Game& game) {
    const float coinX = game.sprite("coin.png")->position().x;
    const auto cups = game.sprites("cup.png");
    // The cup over the coin is picked before the shuffle by an exactly equal x. The pointer is
    // kept through the wait, so the centre read afterwards is where that same cup came to rest.
    const Sprite* cover =
        *std::ranges::find(cups, coinX, [](auto* cup) { return cup->position().x; });
    game.wait(9.2s);  // as long as the slowest round shuffles
    return centreOf(*cover);
}
