// Points, boxes and placements, in design units with y upwards.
#pragma once

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, float factor) { return {p.x * factor, p.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    [[nodiscard]] constexpr Point middle() const { return {width / 2, height / 2}; }
};

/// An upright box, from its lower-left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float top() const { return y + height; }
    [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return x <= p.x && p.x <= right() && y <= p.y && p.y <= top();
    }
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
};

/// Where one coordinate system lies in another: scaled, turned clockwise, then moved to `origin`.
struct Transform {
    Point origin{};
    float scale = 1;
    float degrees = 0;

    [[nodiscard]] Point apply(Point inner) const;
    [[nodiscard]] Point undo(Point outer) const;
    /// The upright box around a box of this size at the inner origin.
    [[nodiscard]] Rect bounds(Size size) const;

    friend Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.apply(inner.origin), outer.scale * inner.scale,
                outer.degrees + inner.degrees};
    }
};

}  // namespace engine
