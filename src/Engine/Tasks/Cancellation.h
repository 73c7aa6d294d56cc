// Calling off a wait while its owner lives on. The waiting task resumes with a CancelledError, so its clean-up
// has run before Cancel returns.
//
// IsCancelled may be asked from any thread; everything else belongs to the main thread.
#pragma once

#include "Engine/Core/Subscription.h"

#include <functional>
#include <initializer_list>
#include <memory>

namespace Quorvane {
namespace Detail {
struct CancellationState;
}

class CancellationToken {
public:
    /// A token that is never cancelled.
    CancellationToken() = default;

    bool CanBeCancelled() const { return _state != nullptr; }
    bool IsCancelled() const;
    void ThrowIfCancelled() const;

    /// Calls the listener when the token is cancelled; at once if it already is.
    Subscription OnCancelled(std::function<void()> listener) const;

private:
    friend class CancellationSource;

    std::shared_ptr<Detail::CancellationState> _state;
};

/// Copies are the same source. Dropping a source cancels nothing.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled when any of the tokens is.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel() const;

    /// Cancels whatever uses this source, starts afresh, and returns the new token: the last caller wins.
    CancellationToken Renew();

    bool operator==(const CancellationSource& other) const { return _token._state == other._token._state; }

private:
    CancellationToken _token;
};

} // namespace Quorvane
