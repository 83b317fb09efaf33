/*
 * Keeps weak references to handlers in order of subscription; expired ones are swept out at the
 * next observe().
 */
#include "engine/runtime/Notifications.h"

namespace engine {

Notifications::Subscription Notifications::observe(std::string_view name, Handler handler) {
    std::erase_if(observers_, [](const auto& observer) { return observer.second.expired(); });
    auto subscription = std::make_shared<const Handler>(std::move(handler));
    observers_.emplace_back(name, subscription);
    return subscription;
}

void Notifications::post(std::string_view name) {
    // A copy, as handlers subscribe and unsubscribe.
    const auto observers = observers_;
    for (const auto& [observed, subscription] : observers) {
        // Locked just before the call: a handler unsubscribed by an earlier one is skipped, and
        // one that resets itself survives until it returns.
        if (const auto handler = subscription.lock(); handler && observed == name) {
            (*handler)();
        }
    }
}

}  // namespace engine
