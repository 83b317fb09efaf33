#pragma once

#include <array>

#include "Classes/exam/Level.h"

/// One round of question 18: a cup drops over a coin, the four cups are shuffled, and the player
/// has one tap to find the coin.
class CupGame : public TouchOnly {
protected:
    struct Round {
        /// How long two cups take to change places.
        Seconds moveTime;
        Seconds swapInterval;
        Seconds firstSwapDelay;
        /// The coin cup's partner in the first swap, should the draw name the coin cup itself.
        std::size_t fallbackPartner;
        /// From the start of the last swap until the cups have come to rest.
        Seconds settleTime;
        /// A lost round is played afresh.
        ScenePtr (*replay)();
        /// Only the last round has an answer panel; the others lead straight on.
        const char* explanation = nullptr;
    };

    bool build(const Round& parameters);

private:
    static constexpr int kSwaps = 13;
    static constexpr int kStepsToOutcome = 40;

    bool touchBegan(Point location) override;

    /// Drops the coin cup over the coin.
    void moveTo1(Seconds elapsed);
    /// Swaps two cups.
    void moveTo(Seconds elapsed);
    static void delay(Seconds /*elapsed*/) {}
    void pick(Sprite& cup);
    void update();
    void endRound();

    [[nodiscard]] Sprite& coinCup() const { return *cups.front(); }
    [[nodiscard]] bool lastSwapHasStarted() const { return swapCount > kSwaps; }

    Round round{};
    /// A swap changes the cups' places, never this order.
    std::array<Sprite*, 4> cups{};
    float swapFromX = 0;
    float swapFromY = 0;
    /// The number of the next swap.
    int swapCount = 1;
    Sprite* coin = nullptr;
    int tapCount = 0;
    bool won = false;
    /// Steps since the tap. It starts beyond the outcome, which only a tap can bring about.
    int frameCounter = 50;
};
