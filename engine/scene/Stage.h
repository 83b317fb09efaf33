#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

namespace engine {

/// The surface that the game is drawn on.
struct View {
    std::string name;
    /// Only its proportions matter; a view without a shape takes the design's.
    Size shape{};
};

/// Runs one scene at a time: passes time and touches to it, draws it, and replaces it.
class Stage {
public:
    Stage() { overlay_.enterStage(); }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    // Space.

    [[nodiscard]] const std::optional<View>& view() const { return view_; }
    void setView(View view) { view_ = std::move(view); }
    /// The design's height fills the view, and the visible width follows from the view's shape.
    void fitHeight(Size design) { designSize_ = design; }
    [[nodiscard]] Size designSize() const { return designSize_; }
    [[nodiscard]] Size visibleSize() const;
    /// The lower-left corner of the visible area. Fitting by height crops nothing.
    [[nodiscard]] static Point visibleOrigin() { return {}; }

    // Scenes.

    /// Replaces the running scene between steps. A later request supersedes this one, whose scene
    /// is then freed without ever entering. During a transition the old scene keeps running but
    /// takes no touches; at its end the old scene leaves, and then the new one enters.
    void show(ScenePtr scene, const Transition& transition = {});
    [[nodiscard]] Scene* scene() const { return scene_.get(); }
    [[nodiscard]] bool isInTransition() const { return next_.stepsDone > 0; }
    /// What is added here is drawn over every scene, and outlasts them. It takes no touches.
    Node& overlay() { return overlay_; }
    /// Takes the running scene off the stage and frees every node.
    void clear();

    // Time.

    /// Timers that belong to no scene.
    Timers& timers() { return timers_; }
    /// Runs what other threads have posted; then, unless stopped or paused, one step of game time.
    void step();
    /// While the frame loop is stopped nothing moves and nothing is drawn.
    void stopFrames() { framesStopped_ = true; }
    void startFrames();
    /// While paused, timers and actions stand still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    // Touches, in design units.

    void touchBegan(Point location);
    void touchMoved(Point location) { touch_.move(location); }
    void touchEnded(Point location) { touch_.end(location); }
    /// Ends a touch whose finger was lost.
    void interruptTouch() { touch_.interrupt(); }
    /// Makes the running scene deaf for good, its menus included.
    void removeAllTouchListeners();

    // Drawing.

    void requestFrame() { frameRequested_ = true; }
    /// Whether anything that shows has changed since the last `draw`.
    [[nodiscard]] bool needsFrame() const { return frameRequested_ && !framesStopped_; }
    void draw(Canvas& canvas);

private:
    friend class Node;

    struct Replacement {
        ScenePtr scene;
        Transition transition;
        int stepsDone = 0;
    };

    /// Keeps a removed node alive until no callback can still be running inside it.
    void retire(std::unique_ptr<Node> node) { retired_.push_back(std::move(node)); }
    void runTasks();
    void replaceSceneIfDue();
    void drawScenes(Canvas& canvas) const;

    std::optional<View> view_;
    Size designSize_;
    ScenePtr scene_;
    Replacement next_;
    Node overlay_;
    std::vector<std::unique_ptr<Node>> retired_;
    Timers timers_;
    TouchDispatcher touch_;
    bool framesStopped_ = false;
    bool paused_ = false;
    bool frameRequested_ = false;
};

Stage& stage();

}  // namespace engine
