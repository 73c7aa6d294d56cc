#include "Engine/Tasks/TaskScope.h"

namespace Quorvane {

void TaskScope::Cancel() {
    // All are doomed before any is ended, or the end of one could resume another that awaits it.
    IntrusiveList<Detail::TaskLink> ending;
    while (Detail::TaskLink* link = _tasks.PopFront()) {
        link->task->_doomed = true;
        ending.PushBack(*link);
    }
    while (const Detail::TaskLink* link = ending.PopFront())
        link->task->Cancel();
}

} // namespace Quorvane
