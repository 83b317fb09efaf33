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

/// What is drawn with the middle of its ink less than `reach` from the height `y`, from the left.
std::vector<Mark> marksAround(float y, float reach, std::string_view picture = "") {
    InkCanvas canvas(picture);
    stage().draw(canvas);
    std::erase_if(canvas.marks,
                  [=](const Mark& mark) { return std::abs(mark.ink.centre().y - y) >= reach; });
    std::ranges::sort(canvas.marks, {}, [](const Mark& mark) { return mark.ink.centre().x; });
    return canvas.marks;
}

void expectNoneToTouch(const std::vector<Mark>& marks) {
    for (auto one = marks.begin(); one != marks.end(); ++one) {
        // Boxes may graze where the ink does not: the bar of a T reaches over the foot of an A.
        const Rect core = Rect::around(one->ink.centre(), {one->ink.width - 0.3f, one->ink.height});
        for (auto other = one + 1; other != marks.end(); ++other) {
            EXPECT_FALSE(core.intersects(other->ink))
                << one->name << ' ' << one->ink << " touches " << other->name << ' ' << other->ink;
        }
    }
}

struct Gap {
    const char* screen;
    /// The height of the target's line, and how that begins, without its blanks.
    float lineY;
    const char* reading;
    /// The target, if it is a picture.
    const char* picture = "";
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

    std::string reading;
    for (const Mark& mark : marksAround(gap.lineY, 28, gap.picture)) {
        reading += mark.name;
    }
    EXPECT_THAT(reading, testing::StartsWith(gap.reading));
    expectNoneToTouch(marksAround(gap.lineY, 75, gap.picture));
}

INSTANTIATE_TEST_SUITE_P(
    Font, TargetInText,
    testing::Values(Gap{"G02", 944, "2、1+1=?"}, Gap{"G03", 809, "『精神』奕奕"},
                    Gap{"G05", 856, "纸写着“过关”,", "", {260, 852}, {440, 500}},
                    Gap{"G08", 956, "12.四个相同颜色的black.png相连", "black.png"},
                    Gap{"G16", 956, "16.选择正确的答案就过关？"},
                    Gap{"G17", 956, "30.WHATisthe最珍贵的."},
                    Gap{"G19", 956, "19dian1.png请找出", "dian1.png"}, Gap{"G28", 956, "28.54/9=?"},
                    Gap{"G28", 956, "28.45/9=?", "", {195, 956}, {140, 956}},
                    Gap{"G45", 956, "45.我怎样"}),
    [](const auto& row) {
        return row.param.screen + std::string(row.param.from == row.param.to ? "" : "Dragged");
    });

TEST(Font, LeavesRoomForTheCoverOfQuestion20BetweenItsQuotationMarks) {
    Game game;
    game.openQuestion("G05");
    std::vector<Mark> marks = marksAround(856, 75, "zhe.png");
    // The cover's own caption lies on it; the same words in the question are further right.
    std::erase_if(marks, [](const Mark& mark) {
        return (mark.name == "拿" || mark.name == "开") && mark.ink.x < 320;
    });
    expectNoneToTouch(marks);
    const auto placeOf = [&marks](const char* name) {
        return std::ranges::find(marks, name, &Mark::name) - marks.begin();
    };
    EXPECT_LT(placeOf("“"), placeOf("zhe.png"));
    EXPECT_LT(placeOf("zhe.png"), placeOf("”"));
}

TEST(Font, SetsTheVersesOfQuestion16ClearOfEachOtherAndTheThirdOnOneLine) {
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
        expectNoneToTouch(marksAround(centreOf(*button).y, 60));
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
