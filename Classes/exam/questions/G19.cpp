/*
 * Scatters six decoy dots and one tiny target, and judges a touch by the first dot whose box holds
 * it. Decoys cost a wrong answer, while the target stops the listening, pulses and leads to the
 * reveal. The search runs in the order the dots were added, so the target has to be added last for
 * a decoy to win where boxes overlap.
 */
#include "Classes/exam/questions/G19.h"

#include <algorithm>

#include "Classes/ui/Boxes.h"

namespace {

constexpr float kTargetScale = 0.18f;

}  // namespace

bool G19::initWithGame() {
    initWithBase();
    addQuestion("19   请找出所有点中最小的点");
    add(makeSprite("dimian.png"), {w / 2 + ox, 0.55f * h}, 1);
    addDot("dian1.png", {w / 2 - 150, 0.55f * h}, 1);
    addDot("dian3.png", {w / 2 - 100, 0.45f * h}, 1);
    addDot("dian2.png", {w / 2 + 120, 0.54f * h}, 1);
    addDot("dian1.png", {w / 2, 0.55f * h}, 0.6f);
    addDot("dian2.png", {w / 2 - 50, 0.66f * h}, 0.7f);
    addDot("dian3.png", {w / 2 + 50, 0.46f * h}, 0.5f);
    targetDot = &addDot("dian1.png", {w / 2 - 220, h - 190}, kTargetScale);
    addExplanation("果然拥有一双淫眼，看来是练过啊！");
    addPrompt("点击小点", targetDot->position());
    listenToTouches(Swallow::no);
    return true;
}

Sprite& G19::addDot(const char* picture, Point place, float scale) {
    Sprite& dot = add(makeSprite(picture), place, 2);
    dot.setScale(scale);
    dots.push_back(&dot);
    return dot;
}

bool G19::touchBegan(Point location) {
    touchedDot = spriteOfPoint(location);
    // Only a touch on a decoy is claimed; a hit on the target returns null, just like a miss.
    return touchedDot != nullptr;
}

Sprite* G19::spriteOfPoint(Point point) {
    // The box is the unscaled picture's, so the tiny dot stays easy to hit once found.
    const auto hit = std::ranges::find_if(
        dots, [point](const Sprite* dot) { return doubledBox(*dot).contains(point); });
    if (hit == dots.end()) {
        return nullptr;
    }
    if (*hit != targetDot) {
        wrongAnswer();
        return *hit;
    }
    if (answered == 0) {
        stopListening();
        // The pulse ends at the dot's own scale, so it does not stay enlarged.
        targetDot->run(pulse({.first = 0.1f, .last = kTargetScale}));
        delayedReveal();
    }
    return nullptr;
}
