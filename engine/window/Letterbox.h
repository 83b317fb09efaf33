// How the visible area and a window of any size fit together.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// From the window's top-left corner, y downwards.
struct PixelBox {
    int left = 0;
    int top = 0;
    PixelSize size;

    friend constexpr bool operator==(PixelBox, PixelBox) = default;
};

/// The visible area as large as a window allows, in its middle, with bars in what is left over.
class Letterbox {
public:
    Letterbox(Size visibleSize, PixelSize window);

    [[nodiscard]] PixelBox picture() const { return picture_; }
    /// Whether the pixel belongs to the picture, rather than to a bar or the world outside.
    [[nodiscard]] bool covers(int x, int y) const;
    /// What the pixel shows, in design units. Like a finger, it stops at the picture's edge.
    [[nodiscard]] Point toDesign(int x, int y) const;

private:
    Size visibleSize_;
    PixelBox picture_;
};

/// The window's own shape, or the nearest between two shapes of the same height.
Size shapeBetween(Size narrowest, Size widest, PixelSize window);

/// A window of this shape that takes the same share of any display.
PixelSize windowFitting(Size shape, PixelSize display);

}  // namespace engine
