/*
 * Builds a row of slots and a set of keys from UTF-8 strings, then collects picks until they are
 * confirmed. Keys, undo and confirm share one callback and are told apart by tag. Each pick fills
 * the next slot and is appended to one string, which confirm compares with the expected answer, so
 * the order of picks matters.
 */
#include "Classes/exam/PickAndConfirm.h"

// With 5 columns and a pitch of 88 by 88, index 7 is row 1, column 2: 176 to the right of the
// first place and 88 below it.
Point PickAndConfirm::Grid::placeOf(std::size_t index) const {
    const std::size_t row = index / columns;
    const std::size_t column = index % columns;
    return first + Point{pitch.x * static_cast<float>(column), -pitch.y * static_cast<float>(row)};
}

bool PickAndConfirm::build(const Content& content) {
    expected = content.answer;
    initWithBase();
    layOutQuestion(content.question);
    addExplanation(content.explanation);

    // Counts characters rather than bytes, so a three-byte Chinese character gets one slot.
    const std::size_t slotCount = engine::decodeUtf8(expected).size();
    for (std::size_t i = 0; i < slotCount; ++i) {
        answerSlots.push_back(&add(makeSprite(content.slotPicture), content.slotGrid.placeOf(i)));
    }

    Menu& menu = add(makeMenu(), 1);
    for (const char32_t character : engine::decodeUtf8(content.keys)) {
        const std::size_t i = pickButtons.size();
        MenuItem& key =
            menu.add(makeButton(content.keyLook, static_cast<int>(i) + 1, answerCallback()),
                     content.keyGrid.placeOf(i));
        pickButtons.push_back(&key);
        pickTexts.push_back(engine::encodeUtf8(character));
        addCaption(key, pickTexts.back(), 36);
    }
    addPrompt(content.hint, menu.childTagged(content.hintTag)->position());

    // undoTag follows from the number of keys, so the controls must come after the loop: ten keys
    // give undo 11 and confirm 12.
    addChoice(menu, makeControl("撤销"), undoTag(), {w / 2 + 150, content.controlsY});
    addChoice(menu, makeControl("确定"), confirmTag(), {w / 2 - 150, content.controlsY});
    return true;
}

std::unique_ptr<MenuItem> PickAndConfirm::makeControl(const char* caption) const {
    auto button = makeImageItem(look::kSmall.normal, look::kSmall.pressed);
    addCaption(*button, caption, 36, 10);
    return button;
}

void PickAndConfirm::isCorrenct(Node& sender) {
    logDebug("chooes--->%d", sender.tag());
    Level::isCorrenct(sender);
}

void PickAndConfirm::choose(Node& sender) {
    if (sender.tag() == undoTag()) {
        undo();
    } else if (sender.tag() == confirmTag()) {
        confirm();
    } else if (sender.tag() >= 1 && sender.tag() < undoTag()) {
        pick(pickTexts[static_cast<std::size_t>(sender.tag() - 1)]);
    }
}

void PickAndConfirm::pick(const std::string& text) {
    // Full slots take no more picks, which also keeps a solved answer unchanged.
    if (pickCount == answerSlots.size()) {
        return;
    }
    chosen += text;
    addCaption(*answerSlots[pickCount], text, 36);
    ++pickCount;
    onPicked(text);
}

void PickAndConfirm::undo() {
    if (answered != 0) {
        return;
    }
    // Undo empties the whole row, not just the last pick.
    for (Sprite* slot : answerSlots) {
        slot->removeAllChildren();
    }
    pickCount = 0;
    chosen.clear();
}

void PickAndConfirm::confirm() {
    // Confirming an unfinished row costs no life.
    if (pickCount < answerSlots.size()) {
        return;
    }
    if (chosen == expected) {
        revealIfAccepted();
    } else {
        wrongAnswer();
    }
}
