/*
 * Runs a small arcade round in which balls appear on one timer and rise on another. Tapping a
 * white ball costs a life, while a black one is simply removed; past the line a black ball costs a
 * life and a white one a point. Points come from the word beside the score, and reaching ten ends
 * the level. Both timers and the touches work on one shared list of balls.
 */
#include "Classes/exam/questions/G43.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/ui/Boxes.h"

namespace {

constexpr int kScoreTag = 222;
constexpr int kBlackTag = 1000;
constexpr int kWhiteTag = 2000;
constexpr int kWinningScore = 10;
constexpr int kLaunchWidth = 400;
constexpr float kRisePerTick = 3;

}  // namespace

bool G43::initWithGame() {
    initWithBase();
    addWhitePage();
    addQuestion("43.  点击得分，赚够10分");
    addExplanation("分不在高，够了就好。");

    add(makeText("0", 48), {w / 2 - 150, 0.8f * h}, 1).setTag(kScoreTag);
    const MenuItem& word =
        add(makeMenu(), 1)
            .add(makeTextItem(makeText("得分:", 40), [this](Node& sender) { addScore(sender); }),
                 {w / 2 - 250, 0.8f * h});
    addPrompt("拼命按’得分‘", word.position() + Point{100, 0});
    add(makeColorLayer(kBlack, {860, 3}), {0, ceiling() + 23}, 2);

    listenToTouches(Swallow::no);
    // A ball appears every 0.8 seconds and rises 3 units per 0.01-second tick, nominally 300 units
    // a second.
    timers().start("newBall", {.interval = 0.8f}, [this](Seconds elapsed) { newBall(elapsed); });
    timers().start("moveBall", {.interval = 0.01f}, [this](Seconds elapsed) { moveBall(elapsed); });
    return true;
}

bool G43::touchBegan(Point location) {
    // The search starts at the oldest ball, so where two overlap only the older is hit.
    const auto tapped = std::ranges::find_if(
        balls, [location](const Sprite* ball) { return ownBox(*ball).contains(location); });
    if (tapped != balls.end()) {
        Sprite& ball = **tapped;
        if (ball.tag() == kWhiteTag) {
            loseLife();
        }
        removeBall(ball);
    }
    return true;
}

void G43::newBall(Seconds /*elapsed*/) {
    const bool white = std::rand() % 10 < 5;
    // The remainder is 0 to 399, so a ball starts between 200 left and 199 right of the middle.
    const auto fromMiddle = static_cast<float>(std::rand() % kLaunchWidth) - kLaunchWidth / 2.f;
    Sprite& ball = add(makeSprite(white ? "white.png" : "black.png"), {w / 2 + fromMiddle, 200});
    ball.setTag(white ? kWhiteTag : kBlackTag);
    balls.push_back(&ball);
}

void G43::moveBall(Seconds /*elapsed*/) {
    for (Sprite* ball : balls) {
        ball->setPosition(ball->position() + Point{0, kRisePerTick});
    }
    // All rise alike from one height, so the oldest is always the highest.
    while (!balls.empty() && balls.front()->position().y > ceiling()) {
        if (balls.front()->tag() == kBlackTag) {
            loseLife();
        } else {
            setScore(score - 1);
        }
        removeBall(*balls.front());
    }
}

// Erases the pointer before the sprite leaves its parent, so moveBall never meets a ball that is
// gone.
void G43::removeBall(Sprite& ball) {
    std::erase(balls, &ball);
    ball.removeFromParent();
}

void G43::addScore(Node& /*sender*/) {
    if (answered != 0) {
        return;
    }
    setScore(score + 1);
    if (score == kWinningScore) {
        stopTime();
        reveal();
    }
}

void G43::setScore(int points) {
    score = points;
    childTagged<Label>(kScoreTag)->setText(formatText("%d", score));
}
