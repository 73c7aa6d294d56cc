// Events between systems that do not know each other. A signal is a plain struct, and its type is its name.
// Firing or subscribing to a signal that no installer has declared is an InvalidOperationError.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Names.h"

#include <unordered_map>

namespace Quorvane {

class Container;

class SignalBus {
public:
    /// Binds a bus, unless the container or one around it has one.
    static SignalBus& Install(Container& container);

    /// Declaring a signal again changes nothing.
    template <class... Signals>
    void Declare() {
        (_events.try_emplace(TypeName<Signals>(), std::make_shared<Event<const Signals&>>()), ...);
    }

    /// The listener takes the signal, or nothing.
    template <class Signal, class Listener>
    Subscription Subscribe(Listener listener) const {
        if constexpr (std::is_invocable_v<Listener, const Signal&>)
            return EventOf<Signal>().Subscribe(std::move(listener));
        else
            return EventOf<Signal>().Subscribe([call = std::move(listener)](const Signal&) { call(); });
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        EventOf<Signal>().Raise(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>& EventOf() const {
        return *static_cast<Event<const Signal&>*>(Declared(TypeName<Signal>()));
    }

    void* Declared(std::string_view signal) const;

    std::unordered_map<std::string_view, std::shared_ptr<void>> _events;
};

/// For installers.
template <class... Signals>
void DeclareSignals(Container& container) {
    SignalBus::Install(container).Declare<Signals...>();
}

} // namespace Quorvane
