#pragma once

#include <cstdint>

namespace engine {

/// A colour with its opacity; opaque white unless told otherwise.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t opacity = 255;

    friend constexpr bool operator==(Color, Color) = default;

    /// One colour seen through the other; white changes nothing.
    friend constexpr Color operator*(Color a, Color b) {
        const auto blend = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {blend(a.red, b.red), blend(a.green, b.green), blend(a.blue, b.blue),
                blend(a.opacity, b.opacity)};
    }

    [[nodiscard]] constexpr Color withOpacity(std::uint8_t value) const {
        return {red, green, blue, value};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{150, 150, 150};
inline constexpr Color kRed{255, 0, 0};

}  // namespace engine
