/*
 * Breaks text into lines and draws it glyph by glyph. layOut() runs on construction and after each
 * setText(); it stores the lines with their widths and sets the node's size, and paint() relies on
 * both. Font measures are per unit of text size, so each is multiplied by `style_.size`.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/graphics/Assets.h"
#include "engine/graphics/Canvas.h"

namespace engine {

// The font is held by reference and must outlive the label.
Label::Label(std::string_view text, const Font& font, const TextStyle& style)
    : text_(text), font_(font), style_(style) {
    setColor(style.color);
    layOut();
}

void Label::setText(std::string_view text) {
    change(text_, std::string(text));
    layOut();
}

void Label::layOut() {
    // There is one line from the start, so empty text is still one line high.
    lines_.assign(1, {});
    float width = style_.width;
    for (const char32_t character : decodeUtf8(text_)) {
        if (character == U'\n') {
            lines_.emplace_back();
            continue;
        }
        const float advance = font_.advance(character) * style_.size;
        const float used = lines_.back().width;
        // Lines break between any two characters, not at spaces. At width 100 and advances of 40,
        // the third character would reach 120 and moves down. A character too wide for any line
        // stays on an empty one, rather than leaving a blank line above.
        if (style_.width > 0 && used > 0 && used + advance > style_.width) {
            lines_.emplace_back();
        }
        Line& line = lines_.back();
        line.characters += character;
        line.width += advance;
        width = std::max(width, line.width);
    }
    setSize({width, static_cast<float>(lines_.size()) * font_.lineHeight() * style_.size});
}

void Label::paint(Canvas& canvas, const Transform& toScreen, Color color) const {
    // The pen sits on the baseline and y points up. For two lines of height 30 and an ascent of
    // 24, the baselines are at 36 and 6.
    Point pen{0, size().height - font_.ascent() * style_.size};
    for (const Line& line : lines_) {
        pen.x = style_.align == Align::centre ? (size().width - line.width) / 2 : 0;
        for (const char32_t character : line.characters) {
            canvas.drawGlyph({&font_, character, style_.size}, toScreen * Transform{pen}, color);
            pen.x += font_.advance(character) * style_.size;
        }
        pen.y -= font_.lineHeight() * style_.size;
    }
}

std::unique_ptr<Label> makeLabel(std::string_view text, std::string_view fontFile,
                                 const TextStyle& style) {
    return std::make_unique<Label>(text, assets().font(fontFile), style);
}

std::unique_ptr<Label> makeSystemLabel(std::string_view text, std::string_view family,
                                       const TextStyle& style) {
    return std::make_unique<Label>(text, assets().systemFont(family), style);
}

}  // namespace engine
