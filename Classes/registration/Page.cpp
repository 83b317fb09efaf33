#include "Classes/registration/Page.h"

#include <string>
#include <utility>

#include "Classes/services/GameConfig.h"

void Page::addPaper() {
    add(makeSprite("zhi.png"), centre(), 1);
}

Label& Page::addTitle(std::string_view text, float lift) {
    return add(makeText(text, 60), centre() + Point{0, lift}, 2);
}

void Page::addCoinLine() {
    GameConfig& config = GameConfig::getInstance();
    const Point icon{w / 2 - 150, 0.15f * h};
    add(makeSprite("money.png"), icon, 2);
    coinLabel = &add(makeText(std::to_string(config.getCoins()), 36), icon + Point{30, -5}, 3);
    config.setCoinLab(coinLabel);
}

void Page::withdrawCoinLine() {
    // After a re-roll the new form has registered its label before the old one leaves the stage.
    GameConfig& config = GameConfig::getInstance();
    if (config.getCoinLab() == std::exchange(coinLabel, nullptr)) {
        config.setCoinLab(nullptr);
    }
}

void Page::clear() {
    // The coin label goes with the rest, and the next page may have none to take its place.
    withdrawCoinLine();
    removeAllChildren();
}

void Page::turnTo(const Maker& next, int z) {
    clear();
    add(next(), z);
}

void Page::onLeaveStage() {
    withdrawCoinLine();
}
