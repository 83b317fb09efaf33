// Plays the walkthrough without a window, from the menu to the win screen and home, and prints the
// touches among the lines of the log. playthrough_test.py repeats them on the real program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "tests/support/Walkthrough.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: rehearsal VISIBLE_WIDTH\n";
        return EXIT_FAILURE;
    }
    Game game({.width = std::stof(argv[1])});
    engine::divertLog([](engine::LogLevel, const std::string& line) { std::cout << line << '\n'; });
    game.onTouch = [](std::string_view gesture, Point place) {
        std::cout << "[finger] " << gesture << ' ' << place.x << ' ' << place.y << '\n';
    };

    game.finishLoading();
    game.tapPicture("ks.png");
    for (const Solution& solution : walkthrough()) {
        solution.solve(game);
        if (game.showsAnswerPanel()) {
            game.tapOk();
        }
    }
    game.tapPicture("zhuye.png");
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
