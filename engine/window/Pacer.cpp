#include "engine/window/Pacer.h"

#include <algorithm>

namespace engine {
namespace {

/// The game keeps its speed down to 15 frames a second. Below that it slows rather than skips.
constexpr int kMostStepsPerFrame = 4;
constexpr std::chrono::milliseconds kStall{250};

}  // namespace

int Pacer::takeSteps(Time now) {
    const Steps due = std::chrono::floor<Steps>(now - start_) - taken_;
    taken_ += due;
    return due >= kStall ? 1 : std::min(static_cast<int>(due.count()), kMostStepsPerFrame);
}

Pacer::Time Pacer::nextStep() const {
    return start_ + std::chrono::ceil<Time::duration>(taken_ + Steps(1));
}

}  // namespace engine
