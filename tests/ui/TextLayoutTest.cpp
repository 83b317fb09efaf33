/*
 * Checks how layOutByCharacter splits text into one label per character and where it puts them.
 * The labels hang together as a tree under the returned root, which is itself the first character,
 * so both tests flatten it with charactersOf before comparing.
 */
#include <gmock/gmock.h>

#include "Classes/ui/TextLayout.h"
#include "Classes/ui/Widgets.h"
#include "tests/support/Rig.h"

namespace {

using namespace std::string_view_literals;

// The cast to a reference throws if any node in the tree is not a Label, which fails the test.
std::vector<Label*> charactersOf(Label& first) {
    std::vector<Label*> labels;
    first.walk([&labels](Node& node) { labels.push_back(&dynamic_cast<Label&>(node)); });
    return labels;
}

TEST(TextLayout, MakesOneLabelPerCharacterWhateverItsLength) {
    const std::string bad = engine::encodeUtf8(0xFFFD);
    // Empty text still gives one empty label, a NUL ends the text, and each stray byte becomes its
    // own U+FFFD: the two bytes left of a cut 一 give two.
    const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases{
        {"", {""}},
        {"1. 一口", {"1", ".", " ", "一", "口"}},
        {"dò一", {"d", "ò", "一"}},
        {"\xF0\x9F\x98\x80一", {"\xF0\x9F\x98\x80", "一"}},
        {"a\xFF一", {"a", bad, "一"}},
        {"一\xE4\xB8", {"一", bad, bad}},
        {"ab\0c"sv, {"a", "b"}},
    };
    const Rig rig;
    for (const auto& [text, pieces] : cases) {
        // Without a terminator, so that the sanitizer sees any read past the end.
        const std::vector<char> bytes(text.begin(), text.end());
        const auto root = layOutByCharacter({bytes.data(), bytes.size()}, kGameFont, 36, 0, 0, 500);
        std::vector<std::string> labels;
        for (const Label* label : charactersOf(*root)) {
            labels.push_back(label->text());
        }
        EXPECT_EQ(labels, pieces);
    }
}

TEST(TextLayout, TheCharacterThatReachesTheWidthStartsTheNextLine) {
    const Rig rig;
    const Size cell = makeText("一", 36)->size();
    const float hGap = 2;
    // Two gaps of 2 push the third character's end to 3 cells + 4, past the limit of 3 cells, so
    // the lines hold 2, 2 and 1.
    const auto root = layOutByCharacter("一二三四五", kGameFont, 36, hGap, -5, 3 * cell.width);
    root->setPosition({100, 900});

    const float across = cell.width + hGap;
    const float down = cell.height - 5;
    const std::vector<Point> expected{
        {0, 0}, {across, 0}, {0, -down}, {across, -down}, {0, -2 * down}};
    const auto labels = charactersOf(*root);
    // Stops here on a mismatch, since the loop indexes expected by label.
    ASSERT_EQ(labels.size(), expected.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_NEAR(centreOf(*labels[i]).x, 100 + expected[i].x, 0.01) << i;
        EXPECT_NEAR(centreOf(*labels[i]).y, 900 + expected[i].y, 0.01) << i;
    }
}

}  // namespace
