#pragma once

#include <functional>
#include <vector>

/// The floor for a frame: the very calls that the game made to SDL, with the same textures, on the
/// same renderer, and with no game or engine behind them.
class BareFrame {
public:
    /// Records what `drawFrame` asks of SDL.
    explicit BareFrame(const std::function<void()>& drawFrame);

    void present() const;

private:
    std::vector<std::function<void()>> calls_;
};
