// A player who does anything at any time, started on every screen.
//
// RANDOM_PLAYER_EVENTS sets the number of events over all screens. Each sitting prints its seed
// before it starts, so that even a crash leaves it behind; RANDOM_PLAYER_SEED with that test's
// --gtest_filter plays it again.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "Classes/exam/Base.h"
#include "Classes/services/Candidate.h"
#include "Classes/services/GameConfig.h"
#include "Classes/services/PlatformUtil.h"
#include "engine/graphics/Canvas.h"
#include "tests/support/Screens.h"
#include "tests/support/Walkthrough.h"

namespace {

/// Few enough that most of them fall on the screen where the sitting began, or soon after it.
constexpr std::size_t kEventsPerSitting = 100;

/// Draws nothing, but looks at what it is handed.
struct BlindCanvas final : engine::Canvas {
    void fill(Size /*size*/, const engine::Transform& toScreen, Color /*color*/) override {
        const Point corner = toScreen.apply({});
        EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
    }
    void drawPicture(const engine::Picture& picture, const engine::Transform& toScreen, Color tint,
                     bool /*mirrored*/) override {
        fill(picture.size, toScreen, tint);
    }
    void drawGlyph(const engine::Glyph& /*glyph*/, const engine::Transform& toScreen,
                   Color color) override {
        fill({}, toScreen, color);
    }
    void drawThrough(std::span<const Rect> /*openings*/,
                     const std::function<void()>& draw) override {
        draw();
    }
};

class RandomPlayer {
public:
    RandomPlayer(Game& game, unsigned seed) : game(game), dice(seed) {}

    /// One event. Most take no time, so that several touches often fall within one step, and a
    /// finger that is left down stays there through whatever comes next.
    void act() {
        struct Habit {
            int share;
            void (RandomPlayer::*event)();
        };
        static constexpr std::array<Habit, 12> kHabits{{
            {28, &RandomPlayer::tap},
            {14, &RandomPlayer::drag},
            {5, &RandomPlayer::tapAgainAndAgain},
            {6, &RandomPlayer::press},
            {6, &RandomPlayer::slide},
            {4, &RandomPlayer::lift},
            {3, &RandomPlayer::loseFinger},
            {22, &RandomPlayer::wait},
            {2, &RandomPlayer::answerRightly},
            {2, &RandomPlayer::leaveAndComeBack},
            {2, &RandomPlayer::earnCoins},
            {6, &RandomPlayer::look},
        }};
        int roll = below(100);
        for (const auto& [share, event] : kHabits) {
            roll -= share;
            if (roll < 0) {
                return (this->*event)();
            }
        }
    }

private:
    void tap() {
        press();
        lift();
    }

    void drag() {
        press();
        slide();
        lift();
    }

    void tapAgainAndAgain() {
        tap();
        for (int taps = below(10); taps >= 0; --taps) {
            game.step(below(2));
            game.press(finger);
            lift();
        }
    }

    void press() {
        finger = aim();
        game.press(finger);
    }

    void slide() {
        const Point to = oneIn(10) ? Point{3 * game.w * share() - game.w, -50} : aim();
        for (int moves = 1 + below(8); moves > 0; --moves) {
            finger = finger + (to - finger) * (1 / static_cast<float>(moves));
            game.moveTo(finger);
            game.step(oneIn(4) ? 1 : 0);
        }
    }

    void lift() { game.release(finger); }

    void loseFinger() { stage().interruptTouch(); }

    /// Mostly a moment, often as long as a hit lasts, and at times until the bomb goes off.
    void wait() {
        const int longest = oneIn(40)  ? 11 * engine::kStepsPerSecond
                            : oneIn(3) ? engine::kStepsPerSecond
                                       : 3;
        game.step(1 + below(longest));
    }

    /// Chance alone would seldom get past a trick. The cups can be followed only from the start.
    void answerRightly() {
        const auto solution = std::ranges::find(walkthrough(), game.screen(), &Solution::screen);
        if (solution != walkthrough().end() && !game.showsPicture("cup.png")) {
            solution->solve(game);
        }
    }

    void leaveAndComeBack() {
        loseFinger();
        game.application->onEnteredBackground();
        const int lives = candidate::lives();
        game.step(below(1000));
        earnCoins();
        EXPECT_EQ(candidate::lives(), lives) << "the exam went on in the background";
        game.application->onEnteringForeground();
    }

    /// As Java does, while a step runs. No touch comes between, so a seed always plays alike.
    void earnCoins() {
        const int before = game.coins();
        const int earned = below(100);
        std::thread java([earned] {
            engine::postToMainThread([earned] { PlatformUtil::callbackAddCoin(earned); });
            [[maybe_unused]] const volatile bool onMenu = GameConfig::isMenuShowing();
        });
        game.step();
        java.join();
        game.step();
        EXPECT_EQ(game.coins(), before + earned);
    }

    void look() {
        BlindCanvas canvas;
        stage().draw(canvas);
    }

    /// Shy of the skip button, which would end most visits before anything had happened.
    Point aim() {
        const Point place = oneIn(3)   ? somewhereOn<MenuItem>()
                            : oneIn(2) ? somewhereOn<Sprite>()
                            : oneIn(2) ? somewhereOn<Label>()
                                       : anywhere();
        const bool skips = Base::getThis() != nullptr && place.x > game.w / 2 - 20 && place.y < 150;
        return skips && !oneIn(10) ? anywhere() : place;
    }

    template <class Kind>
    Point somewhereOn() {
        const std::vector<Kind*> targets = shown<Kind>();
        if (targets.empty()) {
            return anywhere();
        }
        const Node& target = *targets[dice() % targets.size()];
        return oneIn(2) ? centreOf(target) : within(screenBoxOf(target));
    }

    Point anywhere() { return within({0, 0, game.w, game.h}); }
    Point within(const Rect& box) {
        return {box.x + box.width * share(), box.y + box.height * share()};
    }

    int below(int limit) { return static_cast<int>(dice() % static_cast<unsigned>(limit)); }
    bool oneIn(int times) { return below(times) == 0; }
    float share() { return static_cast<float>(below(1000)) / 1000; }

    Game& game;
    std::mt19937 dice;
    Point finger;
};

/// Does the one thing that a player who wants to get on would do now.
void takeSensibleTurn(Game& game) {
    if (game.tapIfShown("btn_X.png") || game.tapIfShown("closeX.png") || answerForFree(game)) {
        return;
    }
    if (game.showsAnswerPanel()) {
        game.tapOk();
        return;
    }
    for (const char* exit :
         {"一键过关", "ks.png", "zhuye.png", "back_btn.png", "完成", "say.png", "teacher.png"}) {
        if (game.tapIfShown(exit)) {
            return;
        }
    }
}

/// Whether sensible play leads to another scene, which takes the whole of a registration.
bool findsWayOn(Game& game) {
    constexpr int kPatience = 40;
    const std::string start = game.screen();
    stage().interruptTouch();
    for (int turn = 0; turn < kPatience; ++turn) {
        takeSensibleTurn(game);
        if (game.screen() != start) {
            return true;
        }
        game.wait(0.2s);
    }
    return false;
}

std::size_t setting(const char* variable, std::size_t fallback) {
    const char* value = std::getenv(variable);
    return value != nullptr ? std::stoul(value) : fallback;
}

class RandomPlay : public testing::TestWithParam<std::size_t> {
protected:
    /// Seeds that follow each other take turns with the switch, and then with the shape.
    void sit(unsigned seed) {
        std::cerr << "seed " << seed << ':';
        SCOPED_TRACE(formatText("RANDOM_PLAYER_SEED=%u", seed));
        std::srand(seed);
        // Most accidents happen around the last life.
        const int lives = std::array{1, 1, 2, 3, candidate::kFullLives}[seed % 5];
        Game game({.width = seed / 2 % 2 == 0 ? kPhoneWidth : kTabletWidth,
                   .hiddenSwitch = seed % 2 == 0,
                   .saved = {{"hp", lives}}});
        start.open(game);

        RandomPlayer player(game, seed);
        std::string screen;
        for (std::size_t event = 0; event < kEventsPerSitting && !HasFailure(); ++event) {
            if (game.screen() != screen) {
                screen = game.screen();
                std::cerr << ' ' << screen;
            }
            player.act();
            EXPECT_GE(game.lives(), 0);
            EXPECT_GE(game.coins(), 0);
        }
        std::cerr << '\n';

        // The modal layer is there to block, and leaves the way out to whoever opens it.
        EXPECT_EQ(findsWayOn(game), start.name != "ModalLayer")
            << "on " << game.screen() << ", which shows " << testing::PrintToString(game.texts());
    }

    const KnownScreen& start = everyScreen()[GetParam()];
};

TEST_P(RandomPlay, BreaksNothingAndLeavesAWayOn) {
    const std::size_t eventsPerRound = kEventsPerSitting * everyScreen().size();
    const std::size_t events = setting("RANDOM_PLAYER_EVENTS", 5 * eventsPerRound);
    std::size_t seed = setting("RANDOM_PLAYER_SEED", 100'002 * GetParam());
    for (std::size_t played = 0; played < events && !HasFailure(); played += eventsPerRound) {
        sit(static_cast<unsigned>(seed++));
    }
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::Range<std::size_t>(0, everyScreen().size()),
                         [](const auto& place) { return everyScreen()[place.param].name; });

}  // namespace
