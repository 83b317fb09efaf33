#include "engine/time/Task.h"

#include <cmath>

namespace engine {

int stepsIn(Seconds duration) {
    // 0.6f is a hair more than 0.6, and must still be 36 steps.
    constexpr float kRoundingError = 0.001f;
    return static_cast<int>(std::ceil(duration * kStepsPerSecond - kRoundingError));
}

}  // namespace engine
