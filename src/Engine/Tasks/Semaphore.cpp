/*
 * Counts the free places: Acquire waits in a loop until there is one, and dropping the permit
 * gives the place back and wakes the waiters.
 */
#include "Engine/Tasks/Semaphore.h"

#include "Engine/Tasks/Combinators.h"

namespace Quorvane {

Semaphore::Permit::~Permit() {
    if (_semaphore)
        _semaphore->Release();
}

Task<Semaphore::Permit> Semaphore::Acquire(CancellationToken token) {
    token.ThrowIfCancelled();
    while (_free <= 0)
        co_await WithCancellation(_released.Wait(), token);
    --_free;
    co_return Permit(*this);
}

void Semaphore::Release() {
    ++_free;
    // The new source is in place before the old one completes, so a woken task that finds no place
    // waits on the new one.
    std::exchange(_released, {}).TrySetResult();
}

} // namespace Quorvane
