#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Task.h"

namespace engine {

struct Schedule {
    /// A timer fires at most once a step, so 0 means every step.
    Seconds interval = 0;
    /// The calls that follow the first one; none given means for ever.
    std::optional<int> repeat{};
    /// The wait for the first call; without one it comes after one interval.
    Seconds delay = 0;
};

/// Named timers. Asking again for a timer that is still running changes nothing.
class Timers {
public:
    /// Takes the time since the previous call, or since the timer was started.
    using Callback = std::function<void(Seconds elapsed)>;

    void start(std::string_view name, const Schedule& schedule, Callback callback);
    void once(std::string_view name, Seconds delay, Callback callback);
    void stopAll();

    void gatherInto(Agenda& agenda);

private:
    class Timer final : public Task {
    public:
        Timer(std::string_view name, const Schedule& schedule, Callback callback);
        [[nodiscard]] bool isRunningAs(std::string_view name) const;

    private:
        void advance() override;

        std::string name_;
        Schedule schedule_;
        Callback callback_;
        int stepsToWait_;
        int stepsWaited_ = 0;
    };

    TaskList<Timer> timers_;
};

}  // namespace engine
