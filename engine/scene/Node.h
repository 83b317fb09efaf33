#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Action.h"
#include "engine/time/Timers.h"

namespace engine {

class Canvas;

/// One element of the scene graph.
///
/// A node owns its children, and everybody else holds plain pointers. A removed node is freed only
/// between steps, so a callback may remove the very node that is calling it.
///
/// A child's coordinates start at its parent's lower-left corner and follow its scale and rotation.
/// Timers, actions and the touch listener run while the node is on stage, and end when it leaves.
class Node {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // The tree. Children draw after their parent, by z, then in the order added.

    template <class T>
    T& add(std::unique_ptr<T> child, int z = 0) {
        T& added = *child;
        adopt(std::move(child), z);
        return added;
    }
    template <class T>
    T& add(std::unique_ptr<T> child, Point position, int z = 0) {
        child->setPosition(position);
        return add(std::move(child), z);
    }
    void removeFromParent();
    void removeAllChildren();

    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// The first child with this tag, if there is one and it is a `T`.
    template <class T = Node>
    [[nodiscard]] T* childTagged(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// Visits this node and all below it in drawing order. The visitor must not change the tree.
    void walk(const std::function<void(Node&)>& visitor);
    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Place and look.

    [[nodiscard]] Point position() const { return position_; }
    void setPosition(Point position) { change(position_, position); }
    /// The point that is placed, scaled and turned about, in shares of the size: (0.5, 0.5) at
    /// first.
    void setAnchor(Point anchor) { change(anchor_, anchor); }
    /// The node's own size, before any scale.
    [[nodiscard]] Size size() const { return size_; }
    void setSize(Size size) { change(size_, size); }
    [[nodiscard]] float scale() const { return scale_; }
    void setScale(float scale) { change(scale_, scale); }
    /// Degrees, clockwise.
    void setRotation(float degrees) { change(rotation_, degrees); }
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// Whether this node and all above it are visible.
    [[nodiscard]] bool isShown() const;

    /// The upright box around the node as drawn, in its parent's coordinates.
    [[nodiscard]] Rect boundingBox() const { return toParent().bounds(size_); }
    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toScreen() const;

    // Behaviour.

    void run(const Action& action) { actions_.add(action.playOn(*this)); }
    void stopActions() { actions_.clear(); }
    Timers& timers() { return timers_; }
    /// A node has at most one listener.
    void listen(TouchListener listener);
    /// Menus among the children keep working.
    void stopListening() { listener_.reset(); }

protected:
    virtual void onEnterStage() {}
    virtual void onLeaveStage() {}
    /// Paints the node itself, in its own coordinates.
    virtual void paint(Canvas& /*canvas*/, const Transform& /*toScreen*/, Color /*color*/) const {}
    [[nodiscard]] virtual bool handsColorDown() const { return false; }

    /// Sets a property that shows, and asks for a new frame if that made a difference.
    template <class T>
    void change(T& property, const T& value) {
        if (property != value) {
            property = value;
            requestFrame();
        }
    }

private:
    friend class Stage;

    void adopt(std::unique_ptr<Node> child, int z);
    [[nodiscard]] Node* findChild(int tag) const;
    [[nodiscard]] std::vector<Node*> currentChildren() const;
    void enterStage();
    void leaveStage();
    void draw(Canvas& canvas, const Transform& parentToScreen, Color inherited) const;
    void requestFrame() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    int z_ = 0;
    int tag_ = kNoTag;
    bool onStage_ = false;

    Point position_;
    Point anchor_{0.5f, 0.5f};
    Size size_;
    float scale_ = 1;
    float rotation_ = 0;
    Color color_;
    bool visible_ = true;

    TaskList<Task> actions_;
    Timers timers_;
    std::shared_ptr<const TouchListener> listener_;
};

}  // namespace engine
