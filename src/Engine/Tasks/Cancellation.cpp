/*
 * Shares one state between a source, its copies and its tokens. Cancelling sets a flag once and
 * runs the listeners before it returns. A linked source is simply a listener on each of its parent
 * tokens.
 */
#include "Engine/Tasks/Cancellation.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"

#include <atomic>

namespace Quorvane {

struct Detail::CancellationState : std::enable_shared_from_this<CancellationState> {
    void Cancel() {
        // Only the first call gets past this line, so a listener that cancels again returns here.
        // The flag is already set when the listeners run.
        if (cancelled.exchange(true))
            return;
        const auto self = shared_from_this(); // A listener may drop the last source and token.
        listeners.Raise();
        listeners.Clear();
        links.clear();
    }

    std::atomic<bool> cancelled = false;
    Event<> listeners;
    std::vector<Subscription> links;
};

bool CancellationToken::IsCancelled() const {
    return _state && _state->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled())
        throw CancelledError();
}

Subscription CancellationToken::OnCancelled(std::function<void()> listener) const {
    if (IsCancelled())
        listener();
    else if (_state)
        return _state->listeners.Subscribe([call = std::move(listener)] { CallGuarded(call); });
    return {};
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<Detail::CancellationState>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    Detail::CancellationState* state = source._token._state.get();
    // The raw pointer avoids ownership: a shared one would let the parents' listeners keep the
    // linked state alive. If a token is already cancelled, the listener runs within OnCancelled
    // and the source is returned cancelled.
    for (const CancellationToken& token : tokens)
        state->links.push_back(token.OnCancelled([state] { state->Cancel(); }));
    return source;
}

void CancellationSource::Cancel() const {
    if (_token._state)
        _token._state->Cancel();
}

CancellationToken CancellationSource::Renew() {
    // The fresh state is in place before the old one is cancelled, so listeners that look at this
    // source see the new token.
    const CancellationSource previous = std::exchange(*this, {});
    CancellationToken token = _token; // The clean-up that runs now may renew this source again.
    previous.Cancel();
    return token;
}

} // namespace Quorvane
