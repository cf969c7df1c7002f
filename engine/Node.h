#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Scheduler.h"

namespace engine {

class Canvas;

/// A member of the scene graph. It owns its children, its actions and its timers.
class Node {
public:
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Place and look. Children inherit the transform and the visibility, but not the opacity.

    /// Where its centre lies in the parent's space. Children count from its lower-left corner.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// From 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
    /// Its own switch, whatever its ancestors show.
    bool isVisible() const { return visible_; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const;
    /// Siblings draw by z, then in the order of adding. A negative z lies beneath the parent.
    int z() const { return z_; }
    void setZ(int z);
    /// A number for the game's own use; 0 at first.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Unscaled. Nothing but a sprite has one.
    virtual Size size() const { return {}; }
    /// The axis-aligned box around it in the parent's space, hidden or not.
    Rect box() const { return toParent()(Rect::from({}, size())); }
    /// From its own space to the parent's.
    Transform toParent() const;
    /// From its own space to the window's.
    Transform toWindow() const;

    // The tree.

    /// Adopts a node and returns it.
    template <std::derived_from<Node> Child>
    Child* addChild(std::unique_ptr<Child> child, int z = 0) {
        Child* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    /// Ends its actions and timers at once, and its descendants'; handles to any of them read as
    /// null from now on. It is destroyed when the current dispatch is over.
    void removeFromParent();
    /// Whether it belongs to the running scene.
    bool isRunning() const;
    /// Calls `visitor` with it and all its descendants, in drawing order, hidden ones too.
    void forEach(const std::function<void(Node&)>& visitor);
    /// Draws it with its descendants, unless it is hidden.
    virtual void visit(Canvas& canvas, const Transform& parentToCanvas);

    // Actions and timers. They begin when the scene runs and go on while the node is hidden.

    /// Starts an action, which first runs in the next frame. A label lets it be stopped alone.
    void run(Action action, int label = 0);
    void stopActions(int label);
    void stopAllActions();

    /// Calls a member function every `interval`, at most once a frame, unless it is doing so.
    template <std::derived_from<Node> Self>
    void schedule(void (Self::*method)(), Seconds interval) {
        startTimer(static_cast<Method>(method), interval, true);
    }
    /// Calls a member function once after `wait`, unless that call is already pending.
    template <std::derived_from<Node> Self>
    void scheduleOnce(void (Self::*method)(), Seconds wait) {
        startTimer(static_cast<Method>(method), wait, false);
    }
    template <std::derived_from<Node> Self>
    void unschedule(void (Self::*method)()) {
        stopTimer(static_cast<Method>(method));
    }

protected:
    /// Draws the node's own picture.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toCanvas*/) {}
    /// Starts work of the node's own, which stopping its actions does not end.
    void startUpdates(Action update);

private:
    friend class Scheduler;
    template <std::derived_from<Node> Kind>
    friend class Handle;
    using Method = void (Node::*)();
    /// What the handles to a node share. It lasts as long as the node is in the tree.
    struct Presence {};

    /// For a new handle: expired if the node has left the tree.
    std::weak_ptr<Presence> presence();

    void adopt(std::unique_ptr<Node> child, int z);
    /// Calls `own` between the children beneath the node and those above it.
    template <typename Own, typename EachChild>
    void inDrawingOrder(Own own, EachChild eachChild);
    void startTask(Task task);
    void stopTasks(const std::function<bool(const Task&)>& chosen);
    void startTimer(Method method, Seconds interval, bool repeats);
    void stopTimer(Method method);

    Vec2 position_;
    Scale scale_;
    float rotation_ = 0;
    int opacity_ = 255;
    bool visible_ = true;
    bool removed_ = false;  ///< it has left the tree, for good
    int z_ = 0;
    int tag_ = 0;

    Node* parent_ = nullptr;
    std::uint64_t arrival_ = 0;  ///< its place in the parent's order of adding
    std::uint64_t arrivals_ = 0;
    bool childrenSorted_ = true;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::shared_ptr<Presence> presence_;  ///< made for the first handle
};

/// Points at a node that it does not own, for as long as the node is in the tree: from the moment
/// that the node, or an ancestor, is removed, or the scene goes, it reads as null. A member that
/// may outlive its node holds one, and a node that has gone cannot be reached through it.
template <std::derived_from<Node> Kind>
class Handle {
public:
    /// Null.
    Handle() = default;
    /// To `node`, which may be null. A node that has already left the tree gives a null handle.
    Handle(Kind* node) : node_(node) {
        if (node) presence_ = node->presence();
    }
    /// The node, or null once it has left the tree.
    Kind* get() const { return presence_.expired() ? nullptr : node_; }

private:
    Kind* node_ = nullptr;
    std::weak_ptr<Node::Presence> presence_;
};

/// The root of what is on display.
class Scene : public Node {};

}  // namespace engine
