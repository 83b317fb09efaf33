#pragma once

#include <string>

#include "Classes/registration/Page.h"

/// The first page of the form: a die draws the candidate's name, three times at most, and the undo
/// button runs away from the finger.
class Register final : public Page, public Creatable<Register> {
public:
    bool init();

    /// Presses whatever is at this place, and returns its tag; 0 for the die or for nothing.
    int spriteOfPoint(Point location);
    /// Ends a roll.
    void setName(Seconds elapsed);
    void BtnEscape();
    /// Sends the undo button to a place given in shares of the screen.
    void moveTo(float fx, float fy);

private:
    bool touchBegan(Point location) override;
    void touchEnded(Point location) override;

    void showExamButton(const char* picture);
    void showDie(int face);
    void startRoll();
    void pulseName();
    [[nodiscard]] std::string chancesText() const;

    static constexpr int kRolls = 3;

    Sprite* dice = nullptr;
    int escapeCount = 0;
    int chancesLeft = kRolls;
    int rollCount = 0;
    bool rolling = false;
    /// A roll has ended, and no other has started since.
    bool nameChosen = false;
    /// What `spriteOfPoint` found when the current touch began.
    int touchedTag = 0;
    bool buttonsActive = true;
};
