#include "Classes/exam/questions/G06.h"

bool G06::initWithGame() {
    constexpr int kRightTag = 4;
    build({
        .question = "6.  Answer this question upside_down",
        .options = {"REBMUCUC", "K", "ALRIEHT", "FINE"},
        .rightTag = kRightTag,
        .explanation = "倒着看，都不知道写什么的就是错的了",
        .column = {.offset = 40},  // the options take the top, as the question stands below them
    });
    // Its caption is then turned twice, and reads upright.
    optionItems[kRightTag - 1]->setRotation(-180);
    scheduleZoom();
    return true;
}

void G06::layOutQuestion(const char* text) {
    Label& question = addQuestion(text);
    question.setPosition({w / 2 + 250, h - 720});
    question.setRotation(180);
}

void G06::captionOption(MenuItem& option, const char* caption, const OptionColumn& column) {
    addCaption(option, caption, column.captionSize).setRotation(180);
}
