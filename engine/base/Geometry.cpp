/*
 * Maps points between an inner coordinate system and the outer one it lies in. undo reverses the
 * steps of apply, last one first, and divides by the scale, which must therefore not be zero.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

Point turnedClockwise(Point p, float degrees) {
    if (degrees == 0) {
        return p;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // With y upwards, a turn of 90 degrees takes (1, 0) to (0, -1).
    return {p.x * cosine + p.y * sine, p.y * cosine - p.x * sine};
}

}  // namespace

Point Transform::apply(Point inner) const {
    return origin + turnedClockwise(inner * scale, degrees);
}

Point Transform::undo(Point outer) const {
    return turnedClockwise(outer - origin, -degrees) * (1 / scale);
}

Rect Transform::bounds(Size size) const {
    // The fourth corner is the inner origin, which apply would map to origin itself.
    const Point a = apply({size.width, 0});
    const Point b = apply({0, size.height});
    const Point c = apply({size.width, size.height});
    const auto [left, right] = std::minmax({origin.x, a.x, b.x, c.x});
    const auto [bottom, top] = std::minmax({origin.y, a.y, b.y, c.y});
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
