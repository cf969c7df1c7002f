#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;
struct Task;

using Seconds = double;

/// Something that takes time. Given some, it returns what is left over once it has finished.
/// An action is a value: each copy runs on its own. Actions.h has those that the game uses.
using Action = std::function<std::optional<Seconds>(Task& task, Seconds time)>;

/// An action or a timer at work on its node, which owns it.
struct Task {
    enum class Kind { action, timer, update };

    Node& node;
    Kind kind;
    Action action;
    int label = 0;                     ///< of an action
    void (Node::*method)() = nullptr;  ///< of a timer
    bool stopped = false;
};

/// Gives time to the tasks of the running scene, in the order in which they were started.
class Scheduler {
public:
    void add(const std::shared_ptr<Task>& task) { tasks_.emplace_back(task); }
    /// One frame. A task started meanwhile first runs in the next.
    void advance(Seconds time);

private:
    std::vector<std::weak_ptr<Task>> tasks_;
};

/// Whether `elapsed` has reached `duration`, allowing for the rounding of summed frames.
inline bool hasReached(Seconds elapsed, Seconds duration) {
    return elapsed >= duration - 1e-5;
}

}  // namespace engine
