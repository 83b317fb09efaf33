// Renders every screen to a PNG file: gallery phone|tablet FOLDER. tools/gallery runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "tests/support/Screens.h"
#include "tests/support/Walkthrough.h"

int main(int argc, char** argv) {
    const std::string_view shape = argc == 3 ? argv[1] : "";
    if (shape != "phone" && shape != "tablet") {
        std::cerr << "usage: gallery phone|tablet FOLDER\n";
        return EXIT_FAILURE;
    }

    int count = 0;
    for (const KnownScreen& screen : everyScreen()) {
        Game game({.width = shape == "phone" ? kPhoneWidth : kTabletWidth});
        // Numbered, so that the files sort in the order of play.
        const auto shoot = [&](const std::string& name) {
            game.screenshot(formatText("%s/%03d-%s.png", argv[2], ++count, name.c_str()));
        };
        screen.open(game);
        shoot(screen.name);

        const auto solution = std::ranges::find(walkthrough(), screen.name, &Solution::screen);
        if (solution != walkthrough().end()) {
            solution->solve(game);
            if (game.showsAnswerPanel()) {
                shoot(screen.name + "_answer");
            }
        }
    }
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
