/*
 * Hands a frame's time to the tasks of running nodes, oldest first, and has a node stop its task
 * once the action returns a value.
 */
#include "engine/Scheduler.h"

#include "engine/Node.h"

namespace engine {

void Scheduler::advance(Seconds time) {
    // By index, since a task may start others.
    const std::size_t due = tasks_.size();
    for (std::size_t i = 0; i < due; ++i) {
        // Holding the task keeps it alive even if its own action makes the node drop it.
        const std::shared_ptr<Task> task = tasks_[i].lock();
        if (!task || task->stopped || !task->node.isRunning()) continue;
        if (task->action(*task, time)) {
            task->node.stopTasks([&](const Task& other) { return &other == task.get(); });
        }
    }
    std::erase_if(tasks_, [](const std::weak_ptr<Task>& task) { return task.expired(); });
}

}  // namespace engine
