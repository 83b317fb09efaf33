// Every question drags by the same rule, but has its own grab box and its own precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/support/Walkthrough.h"

namespace {

constexpr Point kBarePaper{620, 300};
constexpr Point kSkipButton{448, 81};

struct Piece {
    const char* screen;
    /// A picture's file, or else a label's text.
    const char* look;
    /// The grab box in multiples of the piece's size, around its centre.
    Point stretch{1, 1};
    /// If set, the grab box has this size instead, from the piece's lower-left corner.
    Size fixed{};
    bool exact = false;
    /// Once taken, it follows any later drag.
    bool sticky = false;
    /// Where letting it go has a consequence.
    std::vector<Point> drops{};
};

bool liesOnButton(const Node& node) {
    return std::ranges::any_of(shown<MenuItem>(), [&node](const MenuItem* button) {
        return screenBoxOf(*button).contains(node.position());
    });
}

class Dragging : public testing::TestWithParam<Piece> {
protected:
    const Node& openAndFindPiece() {
        game.save("hp", 5);
        game.openQuestion(piece.screen);
        const auto pictures = game.sprites(piece.look);
        return pictures.empty() ? static_cast<Node&>(*game.text(piece.look)) : *pictures.front();
    }

    /// How far the piece goes when a finger that lands at `from` moves 20 to the right.
    float pushFrom(Point from) {
        const Node& node = openAndFindPiece();
        const float before = node.position().x;
        game.press(from);
        game.moveTo(from + Point{20, 0});
        const float distance = node.position().x - before;
        game.release(from);
        return distance;
    }

    /// Brings the piece back if a finger can get at it, and plays the usual solution.
    void fetchAndSolve(const Node& node, Point home) {
        game.waitOutHit();
        if (piece.sticky && liesOnButton(node)) {
            game.drag(kBarePaper, kBarePaper - Point{node.position().x - 15, 0}, 1);
        }
        if (!liesOnButton(node) && node.position() != home) {
            game.drag(node.position(), home, 1);
            game.waitOutHit();
        }
        solutionOf(piece.screen).solve(game);
        EXPECT_EQ(game.screen(), piece.screen);
        EXPECT_TRUE(game.showsAnswerPanel());
    }

    const Piece& piece = GetParam();
    Game game;
};

TEST_P(Dragging, BeginsOnlyInsideTheGrabBox) {
    const Node& node = openAndFindPiece();
    Rect box = Rect::around(node.position(), {piece.stretch.x * node.size().width,
                                              piece.stretch.y * node.size().height});
    if (piece.fixed.width > 0) {
        box = {box.x, box.y, piece.fixed.width, piece.fixed.height};
    }
    const Point middle = box.centre();
    for (const auto& [edge, outwards] : {std::pair{Point{box.x, middle.y}, Point{-1, 0}},
                                         {{box.right(), middle.y}, {1, 0}},
                                         {{middle.x, box.y}, {0, -1}},
                                         {{middle.x, box.top()}, {0, 1}}}) {
        // Well inside, as the options take the blank rim of the tape's picture.
        EXPECT_GT(pushFrom(edge - Point{3 * outwards.x, 3 * outwards.y}), 0) << outwards;
        EXPECT_EQ(pushFrom(edge + outwards), 0) << outwards;
    }
}

TEST_P(Dragging, CountsFromAWholeUnitUnlessItIsExact) {
    const Point centre = openAndFindPiece().position();
    EXPECT_FLOAT_EQ(pushFrom({std::floor(centre.x) + 0.5f, centre.y}), piece.exact ? 20 : 20.5f);
}

TEST_P(Dragging, LeavesTheQuestionSolvableFromEveryButtonAndCorner) {
    const Point home = openAndFindPiece().position();
    std::vector<Point> places{{1, 1}, {game.w - 1, 1}, {1, game.h - 1}, {game.w - 1, game.h - 1}};
    for (const MenuItem* button : shown<MenuItem>()) {
        places.push_back(centreOf(*button));
    }
    for (const Point place : places) {
        SCOPED_TRACE(place);
        const Node& node = openAndFindPiece();
        game.drag(home, place, 1);
        fetchAndSolve(node, home);
    }
}

TEST_P(Dragging, IsNoAnswerAndLosesNothingWhenInterrupted) {
    const Point home = openAndFindPiece().position();
    std::vector<Point> places = piece.drops;
    places.push_back(home + Point{20, 0});
    for (const Point place : places) {
        SCOPED_TRACE(place);
        const Node& node = openAndFindPiece();
        game.press(home);
        game.moveTo(place);
        stage().interruptTouch();
        game.tap(kBarePaper);
        game.wait(1s);
        EXPECT_EQ(game.lives(), 5);
        EXPECT_FALSE(game.showsAnswerPanel());
        fetchAndSolve(node, home);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exam, Dragging,
    testing::Values(
        Piece{.screen = "G05", .look = "zhe.png", .fixed = {96, 58}},
        Piece{.screen = "G07",
              .look = "zhuantou.png",
              .fixed = {73, 82},
              .sticky = true,
              .drops = {{500, 430}, {340, 518}}},
        Piece{.screen = "G08",
              .look = "black.png",
              .stretch = {2, 2},
              .sticky = true,
              .drops = {{265, 717}, {485, 622}}},
        Piece{.screen = "G28", .look = "4", .stretch = {2, 2}},
        Piece{.screen = "G44",
              .look = "shu.png",
              .stretch = {3, 1},
              .exact = true,
              .drops = {{295, 386}, kSkipButton}},
        Piece{.screen = "G45", .look = ".", .stretch = {2, 2}, .sticky = true},
        Piece{.screen = "G46", .look = "bao.png", .fixed = {506, 49}, .drops = {{320, 611}}},
        Piece{.screen = "G48", .look = "saizi.png", .fixed = {44, 40}, .sticky = true},
        Piece{
            .screen = "G49", .look = "flag.png", .exact = true, .drops = {{555, 554}, kSkipButton}},
        Piece{.screen = "G50", .look = "X", .exact = true, .drops = {{320, 410}, kSkipButton}}),
    [](const auto& row) { return row.param.screen; });

}  // namespace
