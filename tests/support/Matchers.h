#pragma once

#include <gmock/gmock.h>

#include <cmath>

/// Within a unit, since some drags keep only whole ones.
MATCHER_P(IsAt, place, "") {
    return std::abs(arg.x - place.x) < 1 && std::abs(arg.y - place.y) < 1;
}
