/*
 * Plays lists of phases on a node, one time step after another. The functions of `act` build
 * Action values: lasting() makes a single phase, and append() strings phases together. playOn()
 * copies the value into a Playback, whose advance() asks each phase for its tween when its turn
 * comes and feeds it a rising progress. One Action can thus be played many times, as the position
 * is kept in the Playback.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

class Playback final : public Task {
public:
    Playback(Action action, Node& node) : action_(std::move(action)), node_(node) {}

private:
    /// Spends one step, and plays the instant phases on either side of it.
    void advance() override {
        bool stepSpent = false;
        // Asked again before each phase, because a callback may finish this task; the phases after
        // it are then not played.
        while (!isFinished() && phase_ < action_.phases.size()) {
            const Action::Phase& phase = action_.phases[phase_];
            // For a phase of 2 steps, a call of 0 and a phase of 3, the second advance() ends the
            // first phase, makes the call and returns here. The third phase begins with the next
            // advance().
            if (phase.steps > 0 && std::exchange(stepSpent, true)) {
                return;
            }
            if (stepsDone_ == 0) {
                tween_ = phase.begin(node_);
            }
            if (++stepsDone_ < phase.steps) {
                tween_(static_cast<float>(stepsDone_) / static_cast<float>(phase.steps));
                return;
            }
            // A phase of 0 steps gets this one tween call and no other.
            tween_(1);
            stepsDone_ = 0;
            ++phase_;
        }
        if (action_.loops) {
            // The next round waits for the next step, so a loop of nothing but instant phases does
            // not spin forever here.
            phase_ = 0;
        } else {
            finish();
        }
    }

    Action action_;
    Node& node_;
    std::size_t phase_ = 0;
    int stepsDone_ = 0;
    Action::Tween tween_;
};

Action lasting(Seconds duration, std::function<Action::Tween(Node&)> begin) {
    return {.phases = {{stepsIn(duration), std::move(begin)}}};
}

void append(Action& whole, const Action& part) {
    // Takes the phases only; the part's `loops` is ignored.
    whole.phases.insert(whole.phases.end(), part.phases.begin(), part.phases.end());
}

}  // namespace

std::shared_ptr<Task> Action::playOn(Node& node) const {
    return std::make_shared<Playback>(*this, node);
}

namespace act {

Action moveTo(Point target, Seconds duration) {
    return lasting(duration, [target](Node& node) {
        return [&node, target, start = node.position()](float progress) {
            node.setPosition(
                {std::lerp(start.x, target.x, progress), std::lerp(start.y, target.y, progress)});
        };
    });
}

Action scaleTo(float target, Seconds duration) {
    return lasting(duration, [target](Node& node) {
        return [&node, target, start = node.scale()](float progress) {
            node.setScale(std::lerp(start, target, progress));
        };
    });
}

Action fadeOut(Seconds duration) {
    return lasting(duration, [](Node& node) {
        return [&node, start = static_cast<float>(node.color().opacity)](float progress) {
            // A start of 200 at progress 0.25 gives 150. The colour is read afresh each time, so a
            // change of colour during the fade is kept.
            const auto opacity = static_cast<std::uint8_t>(std::lround(start * (1 - progress)));
            node.setColor(node.color().withOpacity(opacity));
        };
    });
}

Action wait(Seconds duration) {
    return lasting(duration, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return lasting(
        0, [callback = std::move(callback)](Node&) { return [callback](float) { callback(); }; });
}

Action callAfter(Seconds delay, std::function<void()> callback) {
    return sequence({wait(delay), call(std::move(callback))});
}

Action animate(std::vector<const Picture*> frames, Seconds perFrame) {
    if (frames.empty()) {
        // An action without phases finishes at its first step. Going on would make `frames.size()
        // - 1` below wrap round to a huge index.
        return {};
    }
    const auto count = static_cast<float>(frames.size());
    return lasting(perFrame * count, [frames = std::move(frames), count](Node& node) {
        // Throws std::bad_cast if the node is not a Sprite.
        return [&sprite = dynamic_cast<Sprite&>(node), frames, count](float progress) {
            // With 4 frames, progress 0.5 shows index 2. Progress 1 gives 4, one past the end,
            // hence the clamp to 3.
            const auto frame = static_cast<std::size_t>(progress * count);
            sprite.setPicture(*frames[std::min(frame, frames.size() - 1)]);
        };
    });
}

Action sequence(std::initializer_list<Action> actions) {
    Action whole;
    for (const Action& action : actions) {
        append(whole, action);
    }
    return whole;
}

Action repeat(const Action& action, int times) {
    Action whole;
    // Zero or fewer times gives an empty action.
    for (int i = 0; i < times; ++i) {
        append(whole, action);
    }
    return whole;
}

Action forever(Action action) {
    action.loops = true;
    return action;
}

}  // namespace act
}  // namespace engine
