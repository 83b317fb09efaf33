// What a node does over time: `node.run(act::sequence({act::scaleTo(2, 0.2f), act::call(done)}))`.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/time/Task.h"

namespace engine {

class Node;
struct Picture;

/// A plain value: a list of phases, played in order. Make one with the functions of `act`.
struct Action {
    /// Sets the node to its state at a progress that rises to exactly 1.
    using Tween = std::function<void(float progress)>;

    struct Phase {
        int steps = 0;
        /// Runs when the phase's turn comes, so the tween starts from the node as it is then.
        std::function<Tween(Node&)> begin;
    };

    std::vector<Phase> phases;
    bool loops = false;

    [[nodiscard]] std::shared_ptr<Task> playOn(Node& node) const;
};

namespace act {

Action moveTo(Point target, Seconds duration);
Action scaleTo(float target, Seconds duration);
Action fadeOut(Seconds duration);
Action wait(Seconds duration);
Action call(std::function<void()> callback);
Action callAfter(Seconds delay, std::function<void()> callback);
/// Shows the frames on a sprite, one after the other, and stays on the last.
Action animate(std::vector<const Picture*> frames, Seconds perFrame);

Action sequence(std::initializer_list<Action> actions);
Action repeat(const Action& action, int times);
/// Never ends, so it cannot be part of a sequence.
Action forever(Action action);

}  // namespace act
}  // namespace engine
