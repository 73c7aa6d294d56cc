// The client library's callbacks as tasks, and its error codes as exceptions.
#pragma once

#include "Engine/Core/Names.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Quorvane::Framework::OrbinHalvex {

template <class Code>
class HalvexException : public Error {
public:
    explicit HalvexException(Code code) : HalvexException(code, EnumName(code)) {}
    HalvexException(Code code, const std::string& message) : Error(message), _code(code) {}

    Code ErrorCode() const { return _code; }

private:
    Code _code;
};

/// Calls `start(onSuccess, onFailure)` and gives what the first callback brings; a success without a value is true.
/// The task never ends if the library object is disposed first.
template <class Result, class Start>
Task<Result> AsTask(Start start) {
    const CompletionSource<Result> source;
    start(
        [source](const auto&... value) {
            if constexpr (sizeof...(value) == 0)
                source.TrySetResult(true);
            else
                source.TrySetResult(value...);
        },
        [source](auto code, const auto&... message) {
            source.TrySetError(HalvexException<decltype(code)>(code, message...));
        });
    return source.Wait();
}

} // namespace Quorvane::Framework::OrbinHalvex
