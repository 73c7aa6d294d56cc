// A list of listeners, called in the order in which they subscribed.
//
// Anything may happen while an event is being raised: a listener that is removed is not called any more, one
// that is added is first called by the next Raise, and the event itself may be destroyed. An exception from a
// listener skips the rest and reaches whoever raised the event. Raising allocates nothing.
#pragma once

#include "Engine/Core/Subscription.h"

#include <functional>
#include <memory>
#include <utility>

namespace Quorvane {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// Const, so that a class can hand out `const Event&` and keep the raising to itself.
    Subscription Subscribe(Listener listener) const {
        if (!_listeners)
            _listeners = std::make_shared<Detail::ListenerList>();
        return {_listeners, _listeners->Add(std::make_unique<Slot>(std::move(listener)))};
    }

    void Raise(Args... args) {
        if (!_listeners)
            return;
        const Detail::ListenerList::Pass pass(_listeners);
        for (std::size_t i = 0; i < pass.Count(); ++i) {
            if (Detail::ListenerSlot* slot = pass.At(i))
                static_cast<Slot*>(slot)->listener(args...);
        }
    }

    void Clear() {
        if (_listeners)
            std::exchange(_listeners, nullptr)->RemoveAll();
    }

private:
    struct Slot final : Detail::ListenerSlot {
        explicit Slot(Listener callback) : listener(std::move(callback)) {}
        Listener listener;
    };

    mutable std::shared_ptr<Detail::ListenerList> _listeners;
};

} // namespace Quorvane
