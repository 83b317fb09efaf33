#include "engine/time/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

/// Never destroyed: another thread may still post while the process is exiting.
Mailbox& mailbox() {
    static auto* const instance = new Mailbox;
    return *instance;
}

}  // namespace

void postToMainThread(std::function<void()> work) {
    const std::scoped_lock lock(mailbox().mutex);
    mailbox().posted.push_back(std::move(work));
}

void runPostedWork() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mailbox().mutex);
        due.swap(mailbox().posted);
    }
    for (const auto& work : due) {
        work();
    }
}

}  // namespace engine
