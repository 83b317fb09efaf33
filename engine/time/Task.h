// Game time passes in whole steps, sixty to the second, whatever the display does.
#pragma once

#include <memory>
#include <vector>

namespace engine {

using Seconds = float;

inline constexpr int kStepsPerSecond = 60;

/// The number of steps after which at least `duration` has passed.
int stepsIn(Seconds duration);

/// Something that advances with every step until it finishes: a timer or a running action.
class Task {
public:
    virtual ~Task() = default;

    /// Does nothing once the task has finished.
    void step() {
        if (!finished_) {
            advance();
        }
    }
    void finish() { finished_ = true; }
    [[nodiscard]] bool isFinished() const { return finished_; }

private:
    virtual void advance() = 0;

    bool finished_ = false;
};

/// The tasks of one step. They are gathered before any of them runs, so that a callback may start
/// and stop whatever it likes: what it starts waits for the next step, what it stops runs no more.
using Agenda = std::vector<std::shared_ptr<Task>>;

/// The tasks of one owner; they end with the list.
template <class Kind>
class TaskList {
public:
    TaskList() = default;
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;
    ~TaskList() { clear(); }

    void add(std::shared_ptr<Kind> task) { tasks_.push_back(std::move(task)); }

    void clear() {
        for (const auto& task : tasks_) {
            task->finish();
        }
        tasks_.clear();
    }

    void gatherInto(Agenda& agenda) {
        std::erase_if(tasks_, [](const auto& task) { return task->isFinished(); });
        agenda.insert(agenda.end(), tasks_.begin(), tasks_.end());
    }

    [[nodiscard]] const auto& all() const { return tasks_; }

private:
    std::vector<std::shared_ptr<Kind>> tasks_;
};

}  // namespace engine
