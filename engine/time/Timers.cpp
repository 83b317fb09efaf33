/*
 * Calls back named timers after a wait counted in whole steps. `gatherInto` drops finished timers
 * and puts the rest on the step's agenda, from which `Task::step` reaches `advance`.
 */
#include "engine/time/Timers.h"

#include <utility>

namespace engine {

void Timers::start(std::string_view name, const Schedule& schedule, Callback callback) {
    for (const auto& timer : timers_.all()) {
        // A finished timer may stay listed until the next gathering, but no longer holds its name.
        if (timer->isRunningAs(name)) {
            return;
        }
    }
    timers_.add(std::make_shared<Timer>(name, schedule, std::move(callback)));
}

void Timers::once(std::string_view name, Seconds delay, Callback callback) {
    start(name, {.repeat = 0, .delay = delay}, std::move(callback));
}

void Timers::stopAll() {
    timers_.clear();
}

void Timers::gatherInto(Agenda& agenda) {
    timers_.gatherInto(agenda);
}

Timers::Timer::Timer(std::string_view name, const Schedule& schedule, Callback callback)
    : name_(name),
      schedule_(schedule),
      callback_(std::move(callback)),
      stepsToWait_(stepsIn(schedule.delay > 0 ? schedule.delay : schedule.interval)) {}

bool Timers::Timer::isRunningAs(std::string_view name) const {
    return !isFinished() && name_ == name;
}

void Timers::Timer::advance() {
    if (++stepsWaited_ < stepsToWait_) {
        return;
    }
    // Waits round up to whole steps: 0.51 seconds takes 31 steps, so `elapsed` is about 0.517.
    const Seconds elapsed = static_cast<Seconds>(std::exchange(stepsWaited_, 0)) / kStepsPerSecond;
    stepsToWait_ = stepsIn(schedule_.interval);
    // Finishing first lets the last call start the timer afresh.
    if (schedule_.repeat && --*schedule_.repeat < 0) {
        // With `repeat` 2 the count goes 1, 0, -1, so the third call is the last.
        finish();
    }
    callback_(elapsed);
}

}  // namespace engine
