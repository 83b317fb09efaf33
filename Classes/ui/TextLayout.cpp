/*
 * Hangs each character's label on the one before it, and each new line's first label on the first
 * of the line above, so every offset is relative to a parent.
 */
#include "Classes/ui/TextLayout.h"

std::unique_ptr<Label> layOutByCharacter(std::string_view text, std::string_view font, float size,
                                         float hGap, float vGap, float maxWidth) {
    // Text after an embedded NUL is dropped; without one, find gives npos and substr keeps
    // everything.
    const std::u32string characters = engine::decodeUtf8(text.substr(0, text.find('\0')));
    const auto labelOf = [&](std::string_view piece) {
        return engine::makeLabel(piece, font, {.size = size});
    };

    auto root = labelOf(characters.empty() ? "" : engine::encodeUtf8(characters.front()));
    Label* previous = root.get();
    Label* lineStart = root.get();
    float lineWidth = root->size().width;
    for (std::size_t i = 1; i < characters.size(); ++i) {
        auto label = labelOf(engine::encodeUtf8(characters[i]));
        label->setAnchor({0, 0.5f});
        lineWidth += label->size().width;
        // With maxWidth 100 and characters 30 wide, the fourth would make 120, so it starts a line
        // with lineWidth 30. Gaps are not counted.
        if (lineWidth >= maxWidth) {
            lineWidth = label->size().width;
            const Point below{0, -lineStart->size().height / 2 - vGap};
            lineStart = &lineStart->add(std::move(label), below);
            previous = lineStart;
        } else {
            const Point beside{previous->size().width + hGap, previous->size().height / 2};
            previous = &previous->add(std::move(label), beside);
        }
    }
    return root;
}
