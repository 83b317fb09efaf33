#pragma once

#include <array>

#include "Classes/exam/Drag.h"
#include "Classes/exam/Level.h"

/// Question 12: four in a row. The black stone that wins is the one in the question's text.
class G08 final : public Question<G08, TouchOnly> {
public:
    bool initWithGame() override;

private:
    enum Stone { white = 1, black = 2 };
    static constexpr std::size_t kSide = 4;

    /// The bottom row comes first.
    static constexpr std::array<std::array<Stone, kSide>, kSide> board{{
        {black, white, black, white},
        {white, black, white, white},
        {white, black, white, white},
        {black, white, black, black},
    }};

    void addPieces();
    /// Empties a cell, and returns its drop zone.
    Rect openGap(int tag);
    bool touchBegan(Point location) override;
    void touchMoved(Point location) override;
    void touchEnded(Point location) override;
    void touchInterrupted(Point /*location*/) override {}
    void isdisplay(Seconds /*elapsed*/) { reveal(); }

    Drag drag{Drag::Precision::wholeUnits};
    Sprite* loosePiece = nullptr;
    /// Where the current touch found the stone.
    Point restingPlace;
    /// Whether the current touch has moved the stone from there. Any other touch is no drop.
    bool carried = false;
    Rect rightZone;
    Rect decoyZone;
    std::array<int, kSide * kSide> pieceTags{};
};
