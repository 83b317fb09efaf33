// The one door from other threads into the game. It is open from the moment the library is loaded.
#pragma once

#include <functional>

namespace engine {

/// Runs `work` on the main thread between steps, in the order posted. Any thread may call this.
void postToMainThread(std::function<void()> work);

/// Main thread only.
void runPostedWork();

}  // namespace engine
