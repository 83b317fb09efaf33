/*
 * Launches the real application on a rig, and ends and relaunches it while the save stays. A
 * launch starts the engine, then the application, then takes one step; quitting stops the engine
 * before the application is destroyed. The other methods find their way to a screen or read the
 * flushed save.
 */
#include "tests/support/Game.h"

#include <gtest/gtest.h>

#include "Classes/services/GameConfig.h"
#include "Classes/services/Keys.h"

Game::Game(const Launch& launch)
    : Rig(launch.width, launch.realNetwork, launch.saved), hiddenSwitch(launch.hiddenSwitch) {
    start();
}

Game::~Game() {
    quit();
}

void Game::relaunch() {
    quit();
    startEngine();
    start();
}

void Game::start() {
    // The launch check turns the switch on before it jumps, so it is turned off again at the jump.
    // Each launch has a new engine and needs a new observer.
    if (!hiddenSwitch) {
        switchOff = engine::notifications().observe(
            notice::kJump, [] { GameConfig::getInstance().setIsHidden(false); });
    }
    application = std::make_unique<AppDelegate>();
    EXPECT_TRUE(application->onLaunched());
    step();
}

void Game::quit() {
    stopEngine();
    application.reset();
}

void Game::finishLoading() {
    // A bound, so that a loading screen that never goes cannot hang the test.
    constexpr int kPatience = 10 * engine::kStepsPerSecond;
    for (int i = 0; i < kPatience && screen() == "LoadingScene"; ++i) {
        step();
    }
}

void Game::openQuestion(std::string_view name) {
    finishLoading();
    for (const routes::ExamScreen& screen : routes::exam()) {
        if (nameOf(screen) == name) {
            show(screen.create());
            return;
        }
    }
    FAIL() << "the exam has no screen " << name;
}

std::string Game::nameOf(const routes::ExamScreen& screen) {
    // A global class's symbol is the length of its name, and then the name.
    const std::string symbol = screen.type.name();
    // For example, "3G01" becomes "G01".
    return symbol.substr(symbol.find_first_not_of("0123456789"));
}

bool Game::tapIfShown(std::string_view textOrPicture) {
    const Node* target = text(textOrPicture);
    target = target != nullptr ? target : sprite(textOrPicture);
    if (target != nullptr) {
        tap(centreOf(*target));
    }
    return target != nullptr;
}

void Game::save(std::string_view key, const engine::StoredValue& value) {
    engine::store().save(key, value);
}

int Game::saved(std::string_view key) const {
    const auto entry = saveFile.flushed.find(key);
    if (entry == saveFile.flushed.end()) {
        return 0;
    }
    // A bool is read as 0 or 1.
    const bool* flag = std::get_if<bool>(&entry->second);
    return flag != nullptr ? static_cast<int>(*flag) : std::get<int>(entry->second);
}

Point Game::option(int tag, float offset, float step) const {
    // With the defaults, tag 1 is at height 1136 - 180 - 220 = 736 and tag 4 at 436.
    return {w / 2, h - 180 - offset - step * static_cast<float>(tag - 1)};
}
