/*
 * Runs one round of the cup game from timers and a single tap. The coin cup drops, pairs of cups
 * change places, and once the last swap has begun a tap on a cup settles the round. The tap
 * restarts a step counter, and when that runs out the round is replayed, explained or left for the
 * next screen. The coin belongs to the first cup of the array throughout, wherever that cup
 * stands.
 */
#include "Classes/exam/CupGame.h"

#include <cstdlib>

#include "Classes/ui/Boxes.h"

namespace {

constexpr Size kCupBox{116, 152};
constexpr Point kLift{0, 70};
constexpr Seconds kLiftTime = 0.5f;
/// From the centre of a resting cup.
constexpr Point kCoinPlace{0, -50};

}  // namespace

bool CupGame::build(const Round& parameters) {
    // Kept as a copy, because the timers and the outcome read it long after this call.
    round = parameters;
    initWithBase();
    addQuestion("18.  4个杯子,其中有一个杯子盖住一个硬币,然后4个杯子以一定的速度移动变换位置");
    for (std::size_t i = 0; i < cups.size(); ++i) {
        const Point place{w / 2 - 220 + 140 * static_cast<float>(i), questionOrigin().y - 300};
        cups[i] = &add(makeSprite("cup.png"), place, 3);
        cups[i]->setTag(static_cast<int>(i));
    }
    // The coin is placed from the cup's resting position, so this has to precede the lift on the
    // next line.
    coin = &add(makeSprite("coin.png"), coinCup().position() + kCoinPlace, 2);
    coinCup().setPosition(coinCup().position() + kLift);
    if (round.explanation != nullptr) {
        addExplanation(round.explanation);
    }
    addPrompt("点击杯子", coinCup().position());
    listenToTouches(Swallow::yes);

    timers().once("moveTo1", 0, [this](Seconds elapsed) { moveTo1(elapsed); });
    // The first delay should outlast the half-second drop, and the interval the move time: a swap
    // takes its targets from where the cups are when it starts.
    timers().start(
        "moveTo",
        {.interval = round.swapInterval, .repeat = kSwaps - 1, .delay = round.firstSwapDelay},
        [this](Seconds elapsed) { moveTo(elapsed); });
    timers().start("update", {}, [this](Seconds /*elapsed*/) { update(); });
    return true;
}

void CupGame::moveTo1(Seconds /*elapsed*/) {
    coinCup().run(act::moveTo(coinCup().position() - kLift, kLiftTime));
}

void CupGame::moveTo(Seconds /*elapsed*/) {
    // The coin does not travel with its cup; pick puts it back under the cup if the player is
    // right.
    coin->setVisible(false);

    const auto drawCup = [this] { return static_cast<std::size_t>(std::rand()) % cups.size(); };
    std::size_t mover = drawCup();
    std::size_t partner = drawCup();
    if (swapCount == 1) {
        // The coin never stays where the player saw it go.
        mover = 0;
        // The fallback must not be 0, or the coin cup would swap with itself.
        partner = partner != mover ? partner : round.fallbackPartner;
    } else if (partner == mover) {
        // A double draw takes the neighbour instead: 2 and 2 become 2 and 1, while 0 and 0 become
        // 0 and 1.
        partner = mover != 0 ? mover - 1 : 1;
    }

    swapFromX = cups[mover]->position().x;
    swapFromY = cups[mover]->position().y;
    cups[mover]->run(act::moveTo(cups[partner]->position(), round.moveTime));
    cups[partner]->run(act::moveTo({swapFromX, swapFromY}, round.moveTime));

    ++swapCount;
    if (lastSwapHasStarted()) {
        timers().once("delay", round.settleTime, delay);
    }
}

bool CupGame::touchBegan(Point location) {
    // The count starts at 1 and reaches 14 as the thirteenth swap starts, which opens the round to
    // taps. A touch that hits no cup does not use up the tap.
    if (!lastSwapHasStarted() || tapCount > 0) {
        return true;
    }
    // The coin cup is asked first, so it wins where two cups cross.
    for (Sprite* cup : cups) {
        if (fixedBox(*cup, kCupBox).contains(location)) {
            pick(*cup);
            break;
        }
    }
    return true;
}

void CupGame::pick(Sprite& cup) {
    won = &cup == &coinCup();
    if (won) {
        coin->setPosition(cup.position() + kCoinPlace);
        coin->setVisible(true);
    } else {
        loseLife();
    }
    cup.run(act::moveTo(cup.position() + kLift, kLiftTime));
    ++tapCount;
    frameCounter = 0;
}

// After a tap the counter climbs from 0 to 40, the next step ends the round, and it then rests at
// 41, so the outcome comes once.
void CupGame::update() {
    if (frameCounter == kStepsToOutcome) {
        endRound();
    }
    if (frameCounter <= kStepsToOutcome) {
        ++frameCounter;
    }
}

void CupGame::endRound() {
    if (!won) {
        stage().show(round.replay());
    } else if (round.explanation != nullptr) {
        reveal();
    } else {
        advance();
    }
}
