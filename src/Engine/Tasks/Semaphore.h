// Lets only so many tasks into a stretch of code at once. They get in in the order in which they asked.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Quorvane {

class Semaphore : public Object {
public:
    /// Gives its place back when it is dropped.
    class [[nodiscard]] Permit {
    public:
        explicit Permit(Semaphore& semaphore) : _semaphore(&semaphore) {}
        Permit(Permit&& other) noexcept : _semaphore(std::exchange(other._semaphore, {})) {}
        ~Permit();

    private:
        Handle<Semaphore> _semaphore;
    };

    explicit Semaphore(int places = 1) : _free(places) {}

    Task<Permit> Acquire(CancellationToken token = {});

private:
    void Release();

    int _free;
    CompletionSource<> _released;
};

} // namespace Quorvane
