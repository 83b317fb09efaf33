#pragma once

#include "Classes/exam/PickAndConfirm.h"

/// A picture puzzle on a white page, whose answer is typed on ten digit keys.
class NumberPuzzle : public PickAndConfirm {
protected:
    struct Puzzle {
        const char* question;
        const char* picture;
        Point picturePlace;
        Color tint = kWhite;
        const char* answer;
        float controlsY;
        const char* explanation;
        const char* hint;
    };

    bool buildPuzzle(const Puzzle& content);

private:
    void layOutQuestion(const char* text) override;
    [[nodiscard]] std::unique_ptr<MenuItem> makeControl(const char* caption) const override;
    void onPicked(const std::string& text) override;

    Puzzle puzzle{};
};
