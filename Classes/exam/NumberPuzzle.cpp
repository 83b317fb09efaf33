/*
 * Turns a picture puzzle into a pick-and-confirm question with digit keys, a tinted picture and
 * plain-text controls, and prints each pick to standard output.
 */
#include "Classes/exam/NumberPuzzle.h"

#include <iostream>

bool NumberPuzzle::buildPuzzle(const Puzzle& content) {
    // Must precede build, which calls layOutQuestion, and that reads the stored puzzle.
    puzzle = content;
    // The slot grid has two columns and no vertical pitch, so a third slot would land on the
    // first: answers must fit two digits.
    return build({
        .question = puzzle.question,
        .answer = puzzle.answer,
        .slotPicture = "fang.png",
        .slotGrid = {.first = {w / 2 - 60, h - 630}, .pitch = {88, 0}, .columns = 2},
        .keys = "0123456789",
        .keyLook = {"fang.png", "fang.png"},
        .keyGrid = {.first = {w / 2 - 180, h - 730}, .pitch = {88, 88}, .columns = 5},
        .controlsY = puzzle.controlsY,
        .explanation = puzzle.explanation,
        .hint = puzzle.hint,
    });
}

void NumberPuzzle::layOutQuestion(const char* text) {
    addWhitePage();
    addQuestion(text);
    add(makeSprite(puzzle.picture), puzzle.picturePlace, 1).setColor(puzzle.tint);
}

std::unique_ptr<MenuItem> NumberPuzzle::makeControl(const char* caption) const {
    return makeTextItem(makeText(caption, 36));
}

void NumberPuzzle::onPicked(const std::string& text) {
    std::cout << text << '\n' << std::flush;
}
