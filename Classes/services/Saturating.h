#pragma once

#include <algorithm>
#include <limits>

/// A sum that stops at the ends of int, for counters that outside input can raise.
constexpr int saturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(a) + b, Limits::min(), Limits::max()));
}
