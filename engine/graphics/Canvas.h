#pragma once

#include <functional>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Font;
struct Picture;

struct Glyph {
    const Font* font;
    char32_t character;
    float size;
};

/// What a scene is drawn on. Each transform leads from a thing's own coordinates to the visible
/// area: from its lower-left corner, or for a glyph from the pen's place on the baseline.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fill(Size size, const Transform& toScreen, Color color) = 0;
    virtual void drawPicture(const Picture& picture, const Transform& toScreen, Color tint,
                             bool mirrored) = 0;
    virtual void drawGlyph(const Glyph& glyph, const Transform& toScreen, Color color) = 0;
    /// Shows what `draw` draws inside the openings only.
    virtual void drawThrough(std::span<const Rect> openings, const std::function<void()>& draw) = 0;
};

}  // namespace engine
