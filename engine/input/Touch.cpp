/*
 * Carries one touch from the listeners that claim it in begin() to its close. move() reports to
 * those followers, and end() and interrupt() share finish(), which empties the list.
 */
#include "engine/input/Touch.h"

#include <utility>

namespace engine {

void TouchDispatcher::begin(Point location, const Listeners& topmostFirst) {
    lastLocation_ = location;
    for (const auto& candidate : topmostFirst) {
        const auto listener = candidate.lock();
        if (listener && listener->began({location})) {
            followers_.push_back(candidate);
            if (listener->swallows) {
                return;
            }
        }
    }
}

void TouchDispatcher::move(Point location) {
    lastLocation_ = location;
    // Loops over a copy, since a handler that calls drop() would otherwise change the list under
    // the loop.
    for (const auto& follower : Listeners(followers_)) {
        if (const auto listener = follower.lock()) {
            listener->moved({location});
        }
    }
}

void TouchDispatcher::end(Point location) {
    finish({location});
}

void TouchDispatcher::interrupt() {
    finish({.location = lastLocation_, .interrupted = true});
}

void TouchDispatcher::drop() {
    followers_.clear();
}

void TouchDispatcher::finish(const Touch& touch) {
    // Emptied before the first call, so a handler that calls interrupt() ends nothing twice.
    for (const auto& follower : std::exchange(followers_, {})) {
        if (const auto listener = follower.lock()) {
            listener->ended(touch);
        }
    }
}

}  // namespace engine
