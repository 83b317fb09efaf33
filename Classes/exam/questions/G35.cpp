/*
 * Puts a sleeper among four tools, with three snores above him. Nine taps on the snores wake him,
 * while a tool plays its effect in the bed, costs a life and brings him back. The sprite list ties
 * this together: the tools keep the order of their effect pictures, and the last entry is whatever
 * lies in the bed, so each emptying of the bed must be followed by a new entry.
 */
#include "Classes/exam/questions/G35.h"

#include "Classes/ui/Boxes.h"

namespace {

constexpr int kFirstToolTag = 11;
constexpr int kSmallestSnoreTag = 21;
constexpr int kSnores = 3;
constexpr int kTapsPerSnore = 3;
constexpr int kTapsToWake = kSnores * kTapsPerSnore;

}  // namespace

bool G35::initWithGame() {
    initWithBase();
    addExplanation("没困意了还想睡，醒醒吧。");
    addPrompt("狂点'Z'", {w / 2 + 50, 0.7f * h});
    addQuestion("35.  如果你宿友在赖床，机智的你要怎么叫醒他？");

    Sprite& sleeper = putInBed("people.png", 2);
    addTool("electricity.png", {w / 2 + 200, 0.38f * h});
    addTool("hammer.png", {w / 2 - 200, 0.4f * h});
    addTool("clock.png", {w / 2 + 200, 0.67f * h});
    addTool("bucket.png", {w / 2 - 200, 0.67f * h});
    sprites.push_back(&sleeper);

    for (int i = 0; i < kSnores; ++i) {
        const auto rank = static_cast<float>(i);
        Sprite& snore =
            add(makeSprite("z.png"), {w / 2 + 30 + 20 * rank, (0.63f + 0.03f * rank) * h}, 3);
        snore.setTag(kSmallestSnoreTag + i);
        // Scales are 1/3, 2/3 and 1 for tags 21, 22 and 23, so the highest tag is the largest
        // snore.
        snore.setScale((rank + 1) / kSnores);
    }

    listenToTouches(Swallow::yes);
    return true;
}

void G35::addTool(const char* picture, Point place) {
    Sprite& tool = add(makeSprite(picture), place, 2);
    tool.setTag(kFirstToolTag + static_cast<int>(sprites.size()));
    sprites.push_back(&tool);
}

bool G35::touchBegan(Point location) {
    const Rect snoreArea{w / 2 + 20, 710, 80, 100};
    if (answered == 0 && snoreArea.contains(location)) {
        tapSnores();
    }
    spriteOfPoint(location);
    return true;
}

void G35::tapSnores() {
    const bool wakes = tapCount + 1 == kTapsToWake;
    // While hitLock is set the ninth tap is not counted: tapCount stays at 8, and a later tap can
    // still wake him.
    if (wakes && hitLock) {
        return;
    }
    if (++tapCount % kTapsPerSnore == 0) {
        // The largest snore goes first: tap 3 leaves 2 and removes tag 23, tap 6 removes 22, tap 9
        // removes 21.
        const int snoresLeft = kSnores - tapCount / kTapsPerSnore;
        childTagged(kSmallestSnoreTag + snoresLeft)->removeFromParent();
    }
    if (wakes) {
        reveal();
    }
}

int G35::spriteOfPoint(Point point) {
    // Stops at the fourth entry, so the picture in the bed is never taken for a tool; setting
    // answered below also ends the loop.
    for (std::size_t tool = 0; answered == 0 && tool < deathImages.size(); ++tool) {
        if (ownBox(*sprites[tool]).contains(point)) {
            answered = 1;  // only borrowed, to shut out taps until he recovers
            emptyBed();
            sprites.push_back(&putInBed(deathImages[tool]));
            sprites.back()->run(act::sequence({act::scaleTo(0.8f, 0.2f), act::scaleTo(1, 0.2f),
                                               act::call([this] { recover(); })}));
        }
    }
    return 0;
}

void G35::recover() {
    emptyBed();
    sprites.push_back(&putInBed("people.png"));
    loseLife();
    answered = 0;
}

Sprite& G35::putInBed(const char* picture, int z) {
    // Does not record the picture; the caller has to append it to sprites.
    return add(makeSprite(picture), {w / 2 + 12, 0.5f * h}, z);
}

void G35::emptyBed() {
    sprites.back()->removeFromParent();
    sprites.pop_back();
}
