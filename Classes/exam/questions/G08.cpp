/*
 * Lays out a four-by-four board with two hidden cells and lets the player drag a stone from the
 * question's text into one of them. A touch first notes where the stone rests, its moves settle
 * whether the stone was really carried, and only a carried stone is judged when the touch ends.
 * The pieces must be added before the gaps are opened, because a gap is found by its piece's tag.
 */
#include "Classes/exam/questions/G08.h"

#include <algorithm>

#include "Classes/ui/Boxes.h"

namespace {

// A piece's tag is 100 + 4 * row + column, with rows counted from the bottom: 113 is the top row's
// second cell, 111 the last cell of the row below.
constexpr int kFirstPieceTag = 100;
/// The two empty cells hold hidden stones, which give them their boxes.
constexpr int kDecoyGapTag = 111;
constexpr int kRightGapTag = 113;
/// A tap is seldom quite still.
constexpr Point kSlip{5, 5};

}  // namespace

bool G08::initWithGame() {
    initWithBase();
    addQuestion("12.  四个相同颜色的          相连才能赢");
    add(makeSprite("qipan.png"), centre(), 2);
    loosePiece = &add(makeSprite("black.png"), {w / 2 + 90, 0.85f * h}, 3);
    loosePiece->setTag(666);
    addExplanation("善于发现，善于使用，就没有什么难倒你");
    addPrompt("移动'黑棋'到第一行空格", loosePiece->position());
    addPieces();
    rightZone = openGap(kRightGapTag);
    decoyZone = openGap(kDecoyGapTag);
    listenToTouches(Swallow::no);
    return true;
}

void G08::addPieces() {
    for (std::size_t cell = 0; cell < pieceTags.size(); ++cell) {
        const std::size_t row = cell / kSide;
        const std::size_t column = cell % kSide;
        const Point place{w / 2 - 165 + 110 * static_cast<float>(column),
                          0.38f * h + 95 * static_cast<float>(row)};
        pieceTags[cell] = kFirstPieceTag + static_cast<int>(cell);
        add(makeSprite(board[row][column] == black ? "black.png" : "white.png"), place, 3)
            .setTag(pieceTags[cell]);
    }
}

Rect G08::openGap(int tag) {
    Node& piece = *childTagged(tag);
    // Hidden, not removed: touchEnded still needs the piece's position to snap the stone into the
    // cell.
    piece.setVisible(false);
    return doubledBox(piece);
}

bool G08::touchBegan(Point location) {
    const auto isTouched = [&](int tag) {
        return doubledBox(*childTagged(tag)).contains(location);
    };
    restingPlace = loosePiece->position();
    carried = false;
    // Never released: once taken, the stone follows any later drag.
    if (!drag.begin(location, *loosePiece, doubledBox(*loosePiece)) &&
        std::ranges::any_of(pieceTags, isTouched)) {
        wrongAnswer();
    }
    return true;
}

void G08::touchMoved(Point location) {
    if (answered == 0 && drag.follow(location)) {
        const Point moved = loosePiece->position() - restingPlace;
        // Once true it stays true for this touch, so a stone dragged out and back still counts as
        // carried.
        carried = carried || Travel{moved.x, moved.y}.exceeds(kSlip);
    }
}

void G08::touchEnded(Point location) {
    if (!carried) {
        return;
    }
    // The wrong gap catches the stone by its edge; the right one needs the finger.
    if (decoyZone.intersects(ownBox(*loosePiece))) {
        loosePiece->setPosition(childTagged(kDecoyGapTag)->position());
        wrongAnswer();
    } else if (rightZone.contains(location)) {
        // Listening stops first, so that no later touch disturbs the stone in the 0.3 seconds
        // before the reveal.
        stopListening();
        loosePiece->setPosition(childTagged(kRightGapTag)->position());
        add(makeSprite("hengxian.png"), {w / 2, h / 2 + 140}, 6);
        timers().once("isdisplay", 0.3f, [this](Seconds elapsed) { isdisplay(elapsed); });
    }
}
