#pragma once

#include <array>
#include <vector>

#include "Classes/exam/Level.h"

/// Question 35: a sleeping roommate among four tools. Only tapping his snores away wakes him.
class G35 final : public Question<G35, TouchOnly> {
public:
    bool initWithGame() override;

private:
    /// What each tool does to him, in the tools' order.
    static constexpr std::array deathImages{"diansi.png", "chuisi.png", "paisi.png", "dongsi.png"};

    void addTool(const char* picture, Point place);
    bool touchBegan(Point location) override;
    void tapSnores();
    /// Uses the tool at the point, if there is one. Always 0.
    int spriteOfPoint(Point point);
    /// Brings the sleeper back, and takes a life for the attempt.
    void recover();
    Sprite& putInBed(const char* picture, int z = 0);
    void emptyBed();

    /// The four tools and, last, the picture in the bed.
    std::vector<Sprite*> sprites;
    int tapCount = 0;
};
