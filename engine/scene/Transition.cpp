/*
 * Draws the scene changes from a progress between 0 and 1, working out each frame afresh without
 * remembered state.
 */
#include "engine/scene/Transition.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

constexpr int kTileRows = 16;
/// The share of a tiled fade that one tile takes to vanish.
constexpr float kTileLifetime = 0.3f;

void drawTiledFade(const Transition::Frame& frame) {
    const float side = frame.area.height / kTileRows;
    const int columns = static_cast<int>(std::ceil(frame.area.width / side));
    std::vector<Rect> tiles;
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Tiles on one diagonal share a turn, from 0 at the bottom left to 1 at the top right.
            // The first starts to shrink at progress 0, the last at 0.7, and each takes 0.3: at
            // 0.15 a tile with turn 0 has age 0.5 and half its side left.
            const float turn =
                static_cast<float>(row + column) / static_cast<float>(kTileRows + columns - 2);
            const float age = (frame.progress - turn * (1 - kTileLifetime)) / kTileLifetime;
            // Before its turn a tile's age is negative, and the cap keeps it at full size.
            const float remaining = side * std::min(1 - age, 1.0f);
            if (remaining > 0) {
                const Point cell{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
                tiles.push_back(Rect::around(cell * side, {remaining, remaining}));
            }
        }
    }
    frame.drawNew({});
    frame.canvas.drawThrough(tiles, [&frame] { frame.drawOld({}); });
}

void drawSlideInFromTop(const Transition::Frame& frame) {
    // Fast at first, then slower: at progress 0.5 the scenes have gone 1 - 0.25 = 0.75 of the
    // height.
    const float slowingDown = 1 - (1 - frame.progress) * (1 - frame.progress);
    const float travelled = frame.area.height * slowingDown;
    frame.drawOld({0, -travelled});
    frame.drawNew({0, frame.area.height - travelled});
}

}  // namespace

Transition Transition::tiledFade(Seconds duration) {
    return {duration, drawTiledFade};
}

Transition Transition::slideInFromTop(Seconds duration) {
    return {duration, drawSlideInFromTop};
}

}  // namespace engine
