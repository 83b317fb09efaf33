#pragma once

#include <chrono>
#include <cstdint>

#include "engine/time/Task.h"

namespace engine {

/// Turns the time that really passes into sixty steps a second, however often it is asked.
/// Slow frames are made up for; the time lost in a stall is not, so the game never jumps.
class Pacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit Pacer(Time now) : start_(now) {}

    /// Counts the steps that have come due as taken, and returns how many they are.
    int takeSteps(Time now);
    [[nodiscard]] Time nextStep() const;

private:
    using Steps = std::chrono::duration<std::int64_t, std::ratio<1, kStepsPerSecond>>;

    Time start_;
    /// Since `start_`. Counting whole steps keeps rounding from adding up.
    Steps taken_{};
};

}  // namespace engine
