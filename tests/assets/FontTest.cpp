// Nine questions put a target at a fixed place in a gap of their text, so the font's advances
// decide whether they can be read. These tests look at the ink that the real screens draw.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/sdl/Typeface.h"
#include "tests/support/Walkthrough.h"

namespace {

/// A character, or a picture under its file name, and the box around its ink on the screen.
struct Mark {
    std::string name;
    Rect ink;
};

Rect inkOf(const engine::Glyph& glyph) {
    constexpr int kEm = 1000;
    const engine::Typeface face(glyph.font->source(), kEm);
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    TTF_GlyphMetrics32(face.get(), glyph.character, &left, &right, &bottom, &top, nullptr);
    const auto units = [&glyph](int pixels) {
        return static_cast<float>(pixels) * glyph.size / kEm;
    };
    return {units(left), units(bottom), units(right - left), units(top - bottom)};
}

/// Notes the characters that are drawn, and one picture.
class InkCanvas final : public engine::Canvas {
public:
    explicit InkCanvas(std::string_view picture) : wanted(picture) {}

    void fill(Size /*size*/, const engine::Transform& /*toScreen*/, Color /*color*/) override {}
    void drawThrough(std::span<const Rect> /*openings*/,
                     const std::function<void()>& /*draw*/) override {}

    void drawPicture(const engine::Picture& picture, const engine::Transform& toScreen,
                     Color /*tint*/, bool /*mirrored*/) override {
        if (picture.name == wanted) {
            marks.push_back({picture.name, toScreen.bounds(picture.size)});
        }
    }

    void drawGlyph(const engine::Glyph& glyph, const engine::Transform& toScreen,
                   Color /*color*/) override {
        if (glyph.character != U' ') {
            const Rect ink = inkOf(glyph);
            marks.push_back(
                {engine::encodeUtf8(glyph.character),
                 (toScreen * engine::Transform{{ink.x, ink.y}}).bounds({ink.width, ink.height})});
        }
    }

    std::vector<Mark> marks;

private:
    std::string_view wanted;
};

struct Gap {
    const char* name;
    const char* screen;
    /// A text, or a picture's file.
    std::string_view target;
    /// The height of the target's line, and how it reads from the left, without blanks.
    float lineY;
    const char* reading;
    /// A drag that comes first.
    Point from{};
    Point to{};
};

class TargetInText : public testing::TestWithParam<Gap> {};

TEST_P(TargetInText, ReadsAsPartOfItsLineAndTouchesNoOtherCharacter) {
    const Gap& gap = GetParam();
    Game game;
    game.openQuestion(gap.screen);
    if (gap.from != gap.to) {
        game.drag(gap.from, gap.to);
    }
    InkCanvas canvas(gap.target);
    stage().draw(canvas);

    const auto isOnLine = [&gap](const Mark& mark) {
        return std::abs(mark.ink.centre().y - gap.lineY) < 32;
    };
    std::vector<Mark> line;
    std::ranges::copy_if(canvas.marks, std::back_inserter(line), isOnLine);
    std::ranges::sort(line, {}, [](const Mark& mark) { return mark.ink.centre().x; });
    std::string reading;
    for (const Mark& mark : line) {
        reading += mark.name;
    }
    EXPECT_THAT(reading, testing::StartsWith(gap.reading));

    const auto isTarget = [&](const Mark& mark) {
        return isOnLine(mark) && gap.target.find(mark.name) != std::string_view::npos;
    };
    for (const Mark& piece : canvas.marks) {
        for (const Mark& other : canvas.marks) {
            EXPECT_FALSE(isTarget(piece) && !isTarget(other) && piece.ink.intersects(other.ink))
                << piece.name << ' ' << piece.ink << " touches " << other.name << ' ' << other.ink;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Font, TargetInText,
                         testing::Values(Gap{"G02", "G02", "2", 944, "2、1+1=?"},
                                         Gap{"G03", "G03", "精神", 809, "『精神』奕奕"},
                                         Gap{"G16", "G16", "过关", 956,
                                             "16.选择正确的答案就过关？"},
                                         Gap{"G17", "G17", "WHAT", 956, "30.WHATisthe最珍贵的."}),
                         [](const auto& row) { return row.param.name; });

TEST(Font, FitsOnlyTheThirdVerseOfQuestion16OnOneLine) {
    Game game;
    game.openQuestion("G16");
    std::vector<std::size_t> lineCounts;
    for (const Sprite* button : game.sprites("anniu_big_01.png")) {
        std::set<long> heights;
        button->parent()
            ->childTagged(button->parent()->tag() + 5)
            ->walk([&](const Node& character) {
                heights.insert(std::lround(centreOf(character).y));
                EXPECT_LT(screenBoxOf(character).right(), screenBoxOf(*button).right());
            });
        lineCounts.push_back(heights.size());
    }
    EXPECT_THAT(lineCounts, testing::ElementsAre(2, 2, 1, 2));
}

TEST(Font, HoldsEveryCharacterOfEveryQuestionAndExplanation) {
    Game game;
    const engine::Font& font = builtAssets().font("word.ttf");
    for (const Solution& solution : walkthrough()) {
        game.openQuestion(solution.screen);
        stage().scene()->walk([&](const Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node)) {
                for (const char32_t character : engine::decodeUtf8(label->text())) {
                    EXPECT_TRUE(character == U'\n' || font.has(character))
                        << solution.screen << ": " << engine::encodeUtf8(character);
                }
            }
        });
    }
}

}  // namespace
