// An owner for tasks that nobody awaits and that must be stoppable before their object's end: the loops of one
// drag, the timer of one level. What they throw is logged.
#pragma once

#include "Engine/Tasks/TaskState.h"

namespace Quorvane {

template <class T>
class Task;

class TaskScope {
public:
    TaskScope() = default;
    ~TaskScope() { Cancel(); }

    template <class T>
    void Start(Task<T> task) {
        task.DetachTo(this);
    }

    /// Ends every task where it waits: its locals are destroyed and no more of its code runs. A task that calls
    /// this on itself ends at its next wait. The scope can be used again.
    void Cancel();

    bool IsIdle() const { return _tasks.IsEmpty(); }

private:
    friend class Detail::TaskState;

    IntrusiveList<Detail::TaskLink> _tasks;
};

} // namespace Quorvane
