/*
 * Keeps the tree of nodes in order and carries entering, leaving, placement and drawing down
 * through it. A child added to a node on stage enters at once; a removed one is handed to the
 * stage, which frees it later. Entering and leaving go over a copy of the child list, as their
 * callbacks may change the list itself.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {

void Node::adopt(std::unique_ptr<Node> child, int z) {
    Node& added = *child;
    added.parent_ = this;
    added.z_ = z;
    // After its equals: a child with z 0 added to children at 0, 0 and 5 becomes the third.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), std::move(child));
    if (onStage_) {
        added.enterStage();
        added.requestFrame();
    }
}

void Node::removeFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    // Comes first, as it needs the parent chain and `onStage_` still in place.
    requestFrame();
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    stage().retire(std::move(*place));
    siblings.erase(place);
    // Cleared before leaving, so a second removal from `onLeaveStage` returns at once. This node
    // is still alive, since the stage now owns it.
    parent_ = nullptr;
    leaveStage();
}

void Node::removeAllChildren() {
    for (Node* child : currentChildren()) {
        child->removeFromParent();
    }
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

std::vector<Node*> Node::currentChildren() const {
    std::vector<Node*> current(children_.size());
    std::ranges::transform(children_, current.begin(), &std::unique_ptr<Node>::get);
    return current;
}

void Node::walk(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (const auto& child : children_) {
        child->walk(visitor);
    }
}

void Node::setVisible(bool visible) {
    if (visible_ && !visible) {
        // Asked beforehand, as a hidden node's changes ask for nothing.
        requestFrame();
    }
    change(visible_, visible);
}

bool Node::isShown() const {
    return visible_ && (parent_ == nullptr || parent_->isShown());
}

Transform Node::toParent() const {
    const Transform aroundAnchor{position_, scale_, rotation_};
    // Moves the anchor to the origin before scaling and turning. A 100 by 40 node with anchor
    // (0.5, 0.5) and scale 2, unturned, has its corner at its position less (100, 40).
    return aroundAnchor * Transform{{-anchor_.x * size_.width, -anchor_.y * size_.height}};
}

Transform Node::toScreen() const {
    return parent_ == nullptr ? toParent() : parent_->toScreen() * toParent();
}

void Node::listen(TouchListener listener) {
    listener_ = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::enterStage() {
    onStage_ = true;
    for (Node* child : currentChildren()) {
        // An earlier child may have removed this one on entering, and then it must not enter.
        if (child->parent_ == this) {
            child->enterStage();
        }
    }
    onEnterStage();
}

void Node::leaveStage() {
    if (!onStage_) {
        return;
    }
    // First, so that a node which removes itself on leaving does not leave twice.
    onStage_ = false;
    onLeaveStage();
    // After the hook, so that actions, timers or a listener started there are ended too.
    stopActions();
    timers_.stopAll();
    stopListening();
    for (Node* child : currentChildren()) {
        child->leaveStage();
    }
}

void Node::draw(Canvas& canvas, const Transform& parentToScreen, Color inherited) const {
    if (!visible_) {
        return;
    }
    const Transform placement = parentToScreen * toParent();
    const Color shown = inherited * color_;
    paint(canvas, placement, shown);
    for (const auto& child : children_) {
        child->draw(canvas, placement, handsColorDown() ? shown : kWhite);
    }
}

void Node::requestFrame() const {
    if (onStage_ && isShown()) {
        stage().requestFrame();
    }
}

}  // namespace engine
