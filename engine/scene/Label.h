#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Font;

enum class Align { left, centre };

struct TextStyle {
    float size = 0;
    Color color = kWhite;
    Align align = Align::centre;
    /// If set, the label is exactly this wide and longer lines wrap.
    float width = 0;
};

/// UTF-8 text, placed by its centre. It is as wide as its advances and one line height high per
/// line, whatever the window's scale, and hands its colour and opacity down to its children.
class Label final : public Node {
public:
    Label(std::string_view text, const Font& font, const TextStyle& style);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);

private:
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    void layOut();
    void paint(Canvas& canvas, const Transform& toScreen, Color color) const override;
    [[nodiscard]] bool handsColorDown() const override { return true; }

    std::string text_;
    const Font& font_;
    TextStyle style_;
    std::vector<Line> lines_;
};

/// A label in a font file of the game's own.
std::unique_ptr<Label> makeLabel(std::string_view text, std::string_view fontFile,
                                 const TextStyle& style);
/// A label in an installed font, or in the fallback font if there is no such family.
std::unique_ptr<Label> makeSystemLabel(std::string_view text, std::string_view family,
                                       const TextStyle& style);

}  // namespace engine
