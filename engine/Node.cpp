/*
 * Keeps the tree of nodes: who owns whom, where each one lies, in what order they are drawn, and
 * which tasks they run. Adding a child or changing its z only marks the parent's list as unsorted;
 * the next walk, by `visit` or `forEach`, sorts it. Actions, updates and timers are all tasks,
 * shared with the director's scheduler through `startTask` and ended through `stopTasks`.
 */
#include "engine/Node.h"

#include <cmath>
#include <utility>

#include "engine/Director.h"

namespace engine {

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setZ(int z) {
    if (parent_ && z != z_) parent_->childrenSorted_ = false;
    z_ = z;
}

Transform Node::toParent() const {
    Transform placed = Transform::placing(position_, scale_, rotation_);
    // `position_` is where the middle goes, while a node's own pixels count from its lower-left
    // corner. An unscaled, unturned node of 100 by 50 at (200, 100) gets its origin at (150, 75).
    placed.origin = placed(size().centre() * -1);
    return placed;
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    // Settles the order among children of equal z, which the sort alone would not keep.
    child->arrival_ = ++arrivals_;
    children_.push_back(std::move(child));
    childrenSorted_ = false;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The whole subtree falls silent: tasks stop, and `removed_` keeps `presence` from making a
    // new token after the old one is dropped.
    forEach([](Node& node) {
        node.stopTasks([](const Task&) { return true; });
        node.removed_ = true;
        node.presence_.reset();
    });
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership moves to the director before the empty slot is erased. Erasing first would destroy
    // this node while its own method runs.
    director().discard(std::move(*self));
    siblings.erase(self);
}

std::weak_ptr<Node::Presence> Node::presence() {
    if (!presence_ && !removed_) presence_ = std::make_shared<Presence>();
    return presence_;
}

bool Node::isRunning() const {
    return parent_ ? parent_->isRunning() : this == director().runningScene();
}

// Children of negative z come before the node itself, the others after it: z values 2, -1, 0 give
// -1, own, 0, 2. Neither call-back may add or remove children of this node, as that would upset
// the iterators.
template <typename Own, typename EachChild>
void Node::inDrawingOrder(Own own, EachChild eachChild) {
    if (!std::exchange(childrenSorted_, true)) {
        std::ranges::sort(children_, {}, [](const std::unique_ptr<Node>& child) {
            return std::pair(child->z_, child->arrival_);
        });
    }
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) eachChild(**child);
    own();
    for (; child != children_.end(); ++child) eachChild(**child);
}

void Node::forEach(const std::function<void(Node&)>& visitor) {
    inDrawingOrder([&] { visitor(*this); }, [&](Node& child) { child.forEach(visitor); });
}

void Node::visit(Canvas& canvas, const Transform& parentToCanvas) {
    // Hiding a node hides everything below it, since the walk stops here.
    if (!visible_) return;
    const Transform toCanvas = parentToCanvas * toParent();
    inDrawingOrder([&] { draw(canvas, toCanvas); },
                   [&](Node& child) { child.visit(canvas, toCanvas); });
}

void Node::startTask(Task task) {
    tasks_.push_back(std::make_shared<Task>(std::move(task)));
    director().scheduler().add(tasks_.back());
}

void Node::stopTasks(const std::function<bool(const Task&)>& chosen) {
    // The flag reaches a task that is in mid-run, which the scheduler keeps alive until it returns.
    for (const auto& task : tasks_) task->stopped = chosen(*task);
    std::erase_if(tasks_, [](const std::shared_ptr<Task>& task) { return task->stopped; });
}

void Node::run(Action action, int label) {
    startTask({*this, Task::Kind::action, std::move(action), label});
}

void Node::stopActions(int label) {
    stopTasks([label](const Task& task) {
        return task.kind == Task::Kind::action && task.label == label;
    });
}

void Node::stopAllActions() {
    stopTasks([](const Task& task) { return task.kind == Task::Kind::action; });
}

void Node::startUpdates(Action update) {
    startTask({*this, Task::Kind::update, std::move(update)});
}

void Node::startTimer(Method method, Seconds interval, bool repeats) {
    const auto calls = [method](const auto& task) { return task->method == method; };
    // Starting a timer that already runs changes nothing, not even its interval.
    if (std::ranges::any_of(tasks_, calls)) return;

    auto tick = [=, this, elapsed = Seconds{}](Task&, Seconds time) mutable {
        elapsed += time;
        if (hasReached(elapsed, interval)) {
            // The surplus carries over, but missed ticks are not made up: with an interval of 1
            // and 2.3 elapsed, the method is called once and 0.3 remains.
            elapsed = std::fmod(elapsed - interval, interval);
            if (!repeats) stopTimer(method);  // First, so that the method may arm it again.
            (this->*method)();
        }
        return std::optional<Seconds>();
    };
    startTask({*this, Task::Kind::timer, tick, 0, method});
}

void Node::stopTimer(Method method) {
    stopTasks([method](const Task& task) { return task.method == method; });
}

}  // namespace engine
