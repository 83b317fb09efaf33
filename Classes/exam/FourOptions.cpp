/*
 * Builds a question with four options and judges a tap by comparing its tag with the one stored as
 * right.
 */
#include "Classes/exam/FourOptions.h"

bool FourOptions::build(const Content& content) {
    rightTag = content.rightTag;
    initWithBase();
    layOutQuestion(content.question);
    layOutExplanation(content.explanation);
    const Menu& menu = addOptions(content.options, content.column);
    // The lookup is dereferenced, so rightTag must be 1 to 4.
    addPrompt(content.hint, menu.childTagged(rightTag)->position());
    return true;
}

void FourOptions::choose(Node& sender) {
    if (sender.tag() != rightTag) {
        wrongAnswer();
    } else if (acceptsAnswer()) {
        answerRight();
    }
}
