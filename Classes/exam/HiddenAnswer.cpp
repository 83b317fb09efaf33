/*
 * Lays out four decoy options and a tappable answer at a place of its own, then judges taps by the
 * target's tag.
 */
#include "Classes/exam/HiddenAnswer.h"

bool HiddenAnswer::build(Content content) {
    initWithBase();
    addQuestion(content.question, content.questionSize)
        .setPosition(questionOrigin() + Point{content.indent, 0});
    addExplanation(content.explanation);
    addPrompt(content.hint, content.targetPlace);
    addOptions(content.options, content.column).setTag(kDecoyMenuTag);

    // The decoy menu is found by its tag, so the options must be added and tagged before this
    // line.
    Menu& menu = content.targetMenu == TargetMenu::own ? add(makeMenu(), 1) : decoyMenu();
    targetItem = &addChoice(menu, std::move(content.target), kTargetTag, content.targetPlace);
    return true;
}

void HiddenAnswer::choose(Node& sender) {
    if (sender.tag() != kTargetTag) {
        wrongAnswer();
    } else if (acceptsAnswer()) {
        acceptTarget(sender);
    }
}

std::unique_ptr<MenuItem> HiddenAnswer::word(std::string_view text, float size) {
    return makeTextItem(makeText(text, size));
}
