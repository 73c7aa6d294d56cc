// A result that somebody else delivers: the bridge from callbacks to tasks.
//
// Copies are the same source, so a callback can capture one. The first outcome counts, and resumes every waiter
// before the call that set it returns. Main thread only.
#pragma once

#include "Engine/Tasks/Task.h"

namespace Quorvane {

template <class T = void>
class CompletionSource {
public:
    /// May be called any number of times, before or after the outcome.
    Task<T> Wait() const { return Task<T>(_state); }

    bool IsDone() const { return _state->IsDone(); }
    bool HasSucceeded() const { return _state->HasSucceeded(); }

    // Each returns false, and changes nothing, when there already is an outcome.

    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        static_assert(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1));
        if (IsDone())
            return false;
        if constexpr (!std::is_void_v<T>)
            _state->value.emplace(std::forward<Value>(value)...);
        _state->SetSucceeded();
        _state->Complete();
        return true;
    }

    bool TrySetError(std::exception_ptr error) const {
        if (IsDone())
            return false;
        _state->SetError(std::move(error));
        _state->Complete();
        return true;
    }

    template <std::derived_from<std::exception> Exception>
    bool TrySetError(Exception error) const {
        return TrySetError(std::make_exception_ptr(std::move(error)));
    }

    bool TrySetCancelled() const { return TrySetError(CancelledError()); }

private:
    std::shared_ptr<Detail::ResultState<T>> _state = std::make_shared<Detail::ResultState<T>>();
};

} // namespace Quorvane
