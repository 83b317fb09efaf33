#pragma once

#include <string>
#include <vector>

#include "Classes/exam/Level.h"

/// A question that is answered by picking characters, one by one, into a row of slots and then
/// confirming. The keys are tagged from 1; undo and confirm take the two tags after the last.
class PickAndConfirm : public Level {
public:
    void isCorrenct(Node& sender) override;

protected:
    static constexpr Look kCharacterKey{"jian1.png", "shiju2.png"};

    /// Places in rows, from left to right and then downwards.
    struct Grid {
        Point first;
        Point pitch;
        std::size_t columns;

        [[nodiscard]] Point placeOf(std::size_t index) const;
    };

    struct Content {
        const char* question;
        /// It has one slot for each character.
        const char* answer;
        const char* slotPicture;
        Grid slotGrid;
        /// It has one key for each character.
        const char* keys;
        Look keyLook;
        Grid keyGrid;
        /// The height of the undo and confirm buttons.
        float controlsY;
        const char* explanation;
        const char* hint;
        /// The key that the hint points at.
        int hintTag = 4;
    };

    bool build(const Content& content);
    void choose(Node& sender) override;

    // Where a question may leave the design.
    virtual void layOutQuestion(const char* text) { addQuestion(text); }
    /// The undo or the confirm button.
    [[nodiscard]] virtual std::unique_ptr<MenuItem> makeControl(const char* caption) const;
    virtual void onPicked(const std::string& /*text*/) {}

    /// How many slots are filled.
    std::size_t pickCount = 0;

private:
    [[nodiscard]] int undoTag() const { return static_cast<int>(pickButtons.size()) + 1; }
    [[nodiscard]] int confirmTag() const { return undoTag() + 1; }

    void pick(const std::string& text);
    void undo();
    void confirm();

    std::vector<MenuItem*> pickButtons;
    std::vector<Sprite*> answerSlots;
    std::vector<std::string> pickTexts;
    std::string chosen;
    std::string expected;
};
