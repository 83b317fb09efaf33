#include "engine/time/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex postMutex;
std::vector<std::function<void()>> posted;

}  // namespace

void postToMainThread(std::function<void()> work) {
    const std::scoped_lock lock(postMutex);
    posted.push_back(std::move(work));
}

void runPostedWork() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(postMutex);
        due.swap(posted);
    }
    for (const auto& work : due) {
        work();
    }
}

}  // namespace engine
