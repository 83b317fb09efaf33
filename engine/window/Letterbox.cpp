#include "engine/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The rest of a display is for the title bar, and for panels that do not announce themselves.
constexpr float kShareOfDisplay = 0.88f;

float scaleToFit(Size size, PixelSize room) {
    return std::min(static_cast<float>(room.width) / size.width,
                    static_cast<float>(room.height) / size.height);
}

int wholePixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

PixelSize scaled(Size size, float scale) {
    return {wholePixels(size.width * scale), wholePixels(size.height * scale)};
}

/// How far along a run of pixels the middle of one lies, from 0 to 1.
float shareAt(int pixel, int length) {
    return std::clamp((static_cast<float>(pixel) + 0.5f) / static_cast<float>(length), 0.0f, 1.0f);
}

}  // namespace

Letterbox::Letterbox(Size visibleSize, PixelSize window) : visibleSize_(visibleSize) {
    PixelSize size = scaled(visibleSize, scaleToFit(visibleSize, window));
    // A bar of a single pixel comes from rounding, and would look like a flaw.
    if (window.width - size.width <= 1 && window.height - size.height <= 1) {
        size = window;
    }
    picture_ = {(window.width - size.width) / 2, (window.height - size.height) / 2, size};
}

bool Letterbox::covers(int x, int y) const {
    return picture_.left <= x && x < picture_.left + picture_.size.width && picture_.top <= y &&
           y < picture_.top + picture_.size.height;
}

Point Letterbox::toDesign(int x, int y) const {
    return {visibleSize_.width * shareAt(x - picture_.left, picture_.size.width),
            visibleSize_.height * (1 - shareAt(y - picture_.top, picture_.size.height))};
}

Size shapeBetween(Size narrowest, Size widest, PixelSize window) {
    const float width =
        narrowest.height * static_cast<float>(window.width) / static_cast<float>(window.height);
    return {std::clamp(width, narrowest.width, widest.width), narrowest.height};
}

PixelSize windowFitting(Size shape, PixelSize display) {
    const float scale = kShareOfDisplay * scaleToFit(shape, display);
    // The height follows from a whole width, which keeps the shape closest.
    return scaled(shape, std::floor(shape.width * scale) / shape.width);
}

}  // namespace engine
