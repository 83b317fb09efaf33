/*
 * Drives the running scene: `step` runs posted work and tasks, counts a transition on and swaps
 * scenes, while touches and drawing go through the same tree. A requested scene waits in `next_`
 * until `replaceSceneIfDue` finds its steps done, and that count also tells whether a transition
 * is under way. Removed nodes gather in `retired_` and are freed at the end of a step or by
 * `clear`.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/time/MainThread.h"

namespace engine {

Stage::~Stage() {
    clear();
}

Size Stage::visibleSize() const {
    if (!view_ || view_->shape.height <= 0) {
        return designSize_;
    }
    // A design height of 320 in a 1920 by 1080 view gives 320 * 1920 / 1080 = 568.9, rounded to
    // 569.
    const float width = designSize_.height * view_->shape.width / view_->shape.height;
    return {std::round(width), designSize_.height};
}

void Stage::show(ScenePtr scene, const Transition& transition) {
    if (scene) {
        next_ = {std::move(scene), transition};
    }
}

void Stage::clear() {
    if (scene_) {
        scene_->leaveStage();
    }
    scene_.reset();
    next_ = {};
    overlay_.removeAllChildren();
    retired_.clear();
}

void Stage::startFrames() {
    framesStopped_ = false;
    requestFrame();
}

void Stage::step() {
    runPostedWork();
    if (framesStopped_) {
        return;
    }
    // A scene that a touch has already dismissed gets no further step.
    replaceSceneIfDue();
    if (!paused_) {
        runTasks();
    }
    // Outside the pause check, so a transition goes on while timers and actions stand still.
    if (next_.scene && next_.transition.duration > 0) {
        ++next_.stepsDone;
        touch_.drop();
        requestFrame();
    }
    replaceSceneIfDue();
    retired_.clear();
}

void Stage::runTasks() {
    // Gathers first and steps afterwards, as tasks may change the tree and `walk` does not allow
    // that.
    Agenda agenda;
    timers_.gatherInto(agenda);
    const auto gather = [&agenda](Node& node) {
        node.actions_.gatherInto(agenda);
        node.timers_.gatherInto(agenda);
    };
    if (scene_) {
        scene_->walk(gather);
    }
    overlay_.walk(gather);
    for (const auto& task : agenda) {
        task->step();
    }
}

void Stage::replaceSceneIfDue() {
    if (!next_.scene || (scene_ && next_.stepsDone < stepsIn(next_.transition.duration))) {
        return;
    }
    // Emptied before either scene is told, so a `show` called while they leave or enter stays as
    // the next request.
    ScenePtr incoming = std::exchange(next_, {}).scene;
    if (scene_) {
        scene_->leaveStage();
    }
    scene_ = std::move(incoming);
    logDebug("[engine] scene %s", scene_->name().c_str());
    scene_->enterStage();
    requestFrame();
}

void Stage::touchBegan(Point location) {
    touch_.interrupt();
    if (!scene_ || isInTransition()) {
        return;
    }
    TouchDispatcher::Listeners listeners;
    scene_->walk([&listeners](Node& node) {
        if (node.listener_) {
            listeners.emplace_back(node.listener_);
        }
    });
    // Turns drawing order round, so the listeners of nodes drawn last, on top, come first in the
    // list.
    std::ranges::reverse(listeners);
    touch_.begin(location, listeners);
}

void Stage::removeAllTouchListeners() {
    if (scene_) {
        scene_->walk([](Node& node) { node.stopListening(); });
    }
}

void Stage::draw(Canvas& canvas) {
    frameRequested_ = false;
    drawScenes(canvas);
    overlay_.draw(canvas, {}, kWhite);
}

void Stage::drawScenes(Canvas& canvas) const {
    if (!scene_) {
        return;
    }
    const auto drawing = [&canvas](const Scene& scene) {
        return [&canvas, &scene](Point offset) { scene.draw(canvas, Transform{offset}, kWhite); };
    };
    if (!isInTransition()) {
        drawing (*scene_)({});
        return;
    }
    const auto steps = static_cast<float>(stepsIn(next_.transition.duration));
    // With 30 steps, progress goes from 1 / 30 to 29 / 30: a count of 0 is no transition yet, and
    // at 30 the scenes are already swapped.
    next_.transition.draw({
        .canvas = canvas,
        .area = visibleSize(),
        .progress = static_cast<float>(next_.stepsDone) / steps,
        .drawOld = drawing(*scene_),
        .drawNew = drawing(*next_.scene),
    });
}

}  // namespace engine
