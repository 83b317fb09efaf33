/*
 * Plays the three cup rounds and checks what is seen, which cups move and when a tap counts. The
 * fixture opens the round's question, and the tests then time themselves by the schedule in Round:
 * a first swap, then one more after each interval. The swaps draw from std::rand, so loadTheDraw
 * has to seed it just before the swap under test, and movingCups then tells which cups left their
 * places.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "tests/support/Walkthrough.h"

namespace {

struct Round {
    const char* screen;
    std::chrono::duration<float> firstSwap;
    std::chrono::duration<float> interval;
    int fallbackPartner;
};

class CupGame : public testing::TestWithParam<Round> {
protected:
    CupGame() { game.openQuestion(round.screen); }

    /// Makes the next swap draw these two cups.
    static void loadTheDraw(int a, int b) {
        // Tries the seeds 1, 2, 3 and so on until the first two results modulo 4 are a and b, then
        // seeds again because the search has used those two up. Both must lie between 0 and 3, or
        // the loop never ends.
        unsigned seed = 0;
        do {
            std::srand(++seed);
        } while (std::rand() % 4 != a || std::rand() % 4 != b);
        std::srand(seed);
    }

    /// The cups that are on the move, the coin cup being 0.
    std::vector<int> movingCups() {
        const auto cups = game.sprites("cup.png");
        std::vector<Point> before;
        std::ranges::transform(cups, std::back_inserter(before), &Node::position);
        game.step(2);
        std::vector<int> moving;
        for (std::size_t i = 0; i < cups.size(); ++i) {
            if (cups[i]->position() != before[i]) {
                moving.push_back(static_cast<int>(i));
            }
        }
        return moving;
    }

    [[nodiscard]] Point cup(std::size_t index) const {
        return game.sprites("cup.png").at(index)->position();
    }

    const Round& round = GetParam();
    Game game;
};

TEST_P(CupGame, TheCoinIsSeenThenWhollyCoveredThenFoundUnderTheSameCup) {
    const auto coinBox = [this] { return screenBoxOf(*game.sprite("coin.png")); };
    const auto cupBox = [this] { return screenBoxOf(*game.sprites("cup.png").front()); };
    // The coin's upper edge lies below the cup's lower edge, so none of it is hidden yet.
    EXPECT_LT(coinBox().top(), cupBox().y);
    game.wait(0.6s);
    EXPECT_GE(coinBox().y, cupBox().y - 0.01f);

    const Point found = followCoin(game);
    EXPECT_FALSE(game.showsPicture("coin.png"));
    game.tap(found);
    game.wait(0.5s);
    EXPECT_NEAR(coinBox().centre().x, found.x, 0.01);
    EXPECT_LT(coinBox().top(), cupBox().y);
}

TEST_P(CupGame, TheFirstSwapMovesTheCoinAndNoSwapIsIdle) {
    // A repeated number still moves two cups: 3 and 3 give cups 2 and 3. In the opening swap, 3
    // and 0 move the coin cup with fallbackPartner instead of cup 3. The expected cups ascend, as
    // movingCups goes by index.
    const struct {
        int a;
        int b;
        std::vector<int> swapped;
    } draws[] = {
        {3, 0, {0, round.fallbackPartner}}, {3, 1, {1, 3}}, {3, 3, {2, 3}}, {0, 0, {0, 1}}};
    auto untilSwap = round.firstSwap - 1s / 60.f;  // opening took a step
    for (const auto& draw : draws) {
        loadTheDraw(draw.a, draw.b);
        game.wait(untilSwap);
        EXPECT_EQ(movingCups(), draw.swapped);
        // movingCups has already used two steps of the interval.
        untilSwap = round.interval - 2s / 60.f;
    }
}

TEST_P(CupGame, TapsCountFromTheStartOfTheThirteenthSwap) {
    // The thirteenth swap begins twelve intervals after the first, in G18 at 1.5 + 12 * 0.6 = 8.7
    // s. Just before it, even the wrong cup costs nothing.
    game.wait(round.firstSwap + 12 * round.interval - 3s / 60.f);
    game.tap(cup(0));
    game.tap(cup(1));
    EXPECT_EQ(game.lives(), 5);
    EXPECT_FALSE(game.showsPicture("coin.png"));

    game.step();
    game.tap(cup(0));
    EXPECT_TRUE(game.showsPicture("coin.png"));
}

TEST_P(CupGame, WhereTwoCupsCrossTheCoinCupTakesTheTap) {
    game.wait(round.firstSwap + 12 * round.interval - 0.1s);
    // Seeded after the wait, because the earlier swaps would use up the draw.
    loadTheDraw(1, 0);
    for (int i = 0; i < 30 && std::abs(cup(0).x - cup(1).x) > 50; ++i) {
        game.step();
    }
    game.tap(cup(1));
    EXPECT_TRUE(game.showsPicture("coin.png"));
    EXPECT_EQ(game.lives(), 5);
}

TEST_P(CupGame, AWrongCupCostsALifeAndTheSameRoundStartsAgain) {
    const Point coinCup = followCoin(game);
    game.tap({320, 300});  // beside the cups: the one tap is not spent
    game.tap(cup(2));
    // Would uncover the coin if the wrong cup had not used up the one tap.
    game.tap(coinCup);
    game.step(38);
    EXPECT_FALSE(game.showsPicture("coin.png"));

    game.step();
    EXPECT_EQ(game.screen(), round.screen);
    EXPECT_TRUE(game.showsPicture("coin.png"));
    EXPECT_EQ(game.lives(), 4);
}

TEST_P(CupGame, TheLastLifeEndsTheExamRatherThanTheRound) {
    // The fixture has already opened the question, so the round must go by the count stored now.
    game.save("hp", 1);
    followCoin(game);
    game.tap(cup(3));
    game.wait(1s);
    EXPECT_EQ(game.screen(), "GameOver");
}

INSTANTIATE_TEST_SUITE_P(Exam, CupGame,
                         testing::Values(Round{"G18", 1.5s, 0.6s, 1},
                                         Round{"G18_01", 1.6s, 0.4s, 2},
                                         Round{"G18_02", 1.6s, 0.3s, 2}),
                         [](const auto& round) { return round.param.screen; });

}  // namespace
