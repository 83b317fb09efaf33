/*
 * Shows a teacher on a plain background, with no question text; the first touch on the picture
 * stops the listening, pulses it and leads to the delayed reveal.
 */
#include "Classes/exam/questions/G25_1.h"

#include "Classes/ui/Boxes.h"

namespace {

constexpr int kTeacherTag = 10;
constexpr float kTeacherScale = 0.6f;

}  // namespace

bool G25_1::initWithGame() {
    add(makeSprite("bg2.png"), {w / 2, h / 2});
    Sprite& teacher = add(makeSprite("teacher.png"), {w / 2 - 60, h / 3});
    teacher.setScale(kTeacherScale);
    teacher.setTag(kTeacherTag);
    addExplanation("老湿你好，老湿再见");
    listenToTouches(Swallow::no);
    return true;
}

bool G25_1::touchBegan(Point location) {
    Node& teacher = *childTagged(kTeacherTag);
    if (answered == 0 && ownBox(teacher).contains(location)) {
        stopListening();
        // The last value is the resting scale, so the teacher ends at the size set up above.
        teacher.run(pulse({0.5f, 0.7f, kTeacherScale}));
        delayedReveal();
    }
    return true;
}
