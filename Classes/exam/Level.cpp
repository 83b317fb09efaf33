/*
 * Supplies the building steps and the answer rules that the question designs share. The buttons
 * built here use one callback, which leads on to the next screen for OK and hands other tags to
 * choose. A right answer ends in reveal, either at once or after a pulse, and a wrong one costs a
 * life only while answered is zero.
 */
#include "Classes/exam/Level.h"

#include "Classes/Routes.h"
#include "Classes/exam/Drag.h"

void Level::isCorrenct(Node& sender) {
    if (sender.tag() == kOkTag) {
        advance();
    } else {
        choose(sender);
    }
}

void Level::skipLevel(Node* /*sender*/) {
    stage().show(routes::afterSkipping(*this));
}

Label& Level::addQuestion(std::string_view text, float size) {
    Label& question = add(horizontalSpacingANDverticalSpacing(text, kGameFont, size, 0, -5, 500),
                          questionOrigin(), 1);
    question.setColor(kBlack);
    return question;
}

void Level::addExplanation(std::string_view text) {
    addtickling(text);
    answerOkItem->setCallback(answerCallback());
}

Menu& Level::addOptions(const Options& captions, const OptionColumn& column) {
    Menu& menu = add(makeMenu(), 1);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Distance below the question's origin: with the default offset 220 and step 100, the
        // options stand at 220, 320, 420 and 520.
        const float below = column.offset + column.step * static_cast<float>(i);
        optionItems[i] =
            &menu.add(makeButton(column.look, static_cast<int>(i) + 1, answerCallback()),
                      {w / 2, questionOrigin().y - below});
        captionOption(*optionItems[i], captions[i], column);
    }
    return menu;
}

void Level::captionOption(MenuItem& option, const char* caption, const OptionColumn& column) {
    const engine::TextStyle style{
        .size = column.captionSize, .color = kBlack, .width = column.captionWidth};
    option.add(engine::makeLabel(caption, kGameFont, style), option.size().middle());
}

void Level::addWhitePage() {
    add(makeColorLayer(kWhite));
}

MenuItem& Level::addChoice(Menu& menu, std::unique_ptr<MenuItem> item, int tag, Point place) {
    item->setTag(tag);
    item->setCallback(answerCallback());
    return menu.add(std::move(item), place);
}

MenuItem::Callback Level::answerCallback() {
    // The call is virtual, so a question that overrides isCorrenct sees its OK and option taps
    // first.
    return [this](Node& sender) { isCorrenct(sender); };
}

void Level::choose(Node& /*sender*/) {
    wrongAnswer();
}

void Level::reveal() {
    answerFrame->setVisible(true);
    answerOkItem->setVisible(true);
    answerDimmer().setVisible(true);
    // From here on acceptsAnswer refuses a second reveal, and wrongAnswer costs nothing.
    ++answered;
    playEffectMusic("corrent.mp3");
}

void Level::revealIfAccepted() {
    if (acceptsAnswer()) {
        reveal();
    }
}

void Level::delayedReveal() {
    timers().once("isDisplay", kPulseTime, [this](Seconds elapsed) { isDisplay(elapsed); });
}

void Level::isDisplay(Seconds /*elapsed*/) {
    reveal();
}

void Level::acceptTarget(Node& target, Pulse scales) {
    // Needs a menu tagged kDecoyMenuTag, because decoyMenu dereferences the lookup.
    decoyMenu().setEnabled(false);
    target.run(pulse(scales));
    delayedReveal();
}

void Level::wrongAnswer() {
    if (answered == 0) {
        loseLife();
    }
}

void Level::loseLife() {
    isGameOver(routes::numberOf(*this));
}

void Level::keepInReach(Drag& drag) {
    const Node* piece = drag.grabbedNode();
    if (answered != 0 || piece == nullptr) {
        return;
    }
    bool onButton = false;
    walk([&onButton, piece](Node& node) {
        const auto* button = dynamic_cast<MenuItem*>(&node);
        // Keeps a hit from an earlier node while the walk goes on to the others.
        onButton = onButton || (button != nullptr && button->covers(piece->position()));
    });
    if (onButton) {
        drag.sendHome();
    }
}

void Level::advance() {
    stage().show(routes::after(*this));
}
