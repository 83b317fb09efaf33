#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Named announcements between parts of the game that do not know each other.
class Notifications {
public:
    using Handler = std::function<void()>;
    /// The handler is called for as long as this is kept; `reset()` ends that. Keep it in the
    /// object that the handler uses, and the handler cannot outlive it.
    using Subscription = std::shared_ptr<const Handler>;

    [[nodiscard]] Subscription observe(std::string_view name, Handler handler);
    /// Calls the observers at once, in the order in which they subscribed.
    void post(std::string_view name);

private:
    std::vector<std::pair<std::string, std::weak_ptr<const Handler>>> observers_;
};

Notifications& notifications();

}  // namespace engine
