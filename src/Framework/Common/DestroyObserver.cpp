#include "Framework/Common/DestroyObserver.h"

#include "Engine/Tasks/Waits.h"

namespace Quorvane::Framework {
namespace {

// No member, since it must outlive the component.
Task<> CallAtEndOfFrame(std::function<void()> action) {
    co_await EndOfFrame();
    action();
}

} // namespace

void DestroyObserver::OnDestroy() {
    if (_onDestroyAction)
        CallAtEndOfFrame(std::move(_onDestroyAction)).Detach();
}

} // namespace Quorvane::Framework
