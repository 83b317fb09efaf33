/*
 * Registers the one living Runtime in `current`, through which the free accessor functions reach
 * its parts. Calling them before its constructor or after its destructor fails the assertion.
 */
#include "engine/runtime/Runtime.h"

#include <cassert>

#include "engine/time/MainThread.h"

namespace engine {
namespace {

Runtime* current = nullptr;

Runtime& runtime() {
    assert(current != nullptr);
    return *current;
}

}  // namespace

Runtime::Runtime(const Platform& platform) : platform_(platform), store_(platform.saveFile) {
    assert(current == nullptr);
    current = this;
}

Runtime::~Runtime() {
    // What another thread sent at the last moment still counts.
    runPostedWork();
    // Nodes may still use the accessors as they go, so `current` is reset last and the flush
    // follows to save what they stored.
    stage_.clear();
    store_.flush();
    current = nullptr;
}

Assets& assets() {
    return runtime().platform_.assets;
}

Audio& audio() {
    return runtime().platform_.audio;
}

Java& java() {
    return runtime().platform_.java;
}

Network& network() {
    return runtime().platform_.network;
}

Notifications& notifications() {
    return runtime().notifications_;
}

Stage& stage() {
    return runtime().stage_;
}

Store& store() {
    return runtime().store_;
}

}  // namespace engine
