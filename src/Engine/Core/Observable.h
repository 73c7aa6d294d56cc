#pragma once

#include "Engine/Core/Event.h"

namespace Quorvane {

/// A value that tells its listeners when it changes. Hand out `const Observable&` as the read-only view.
template <class T>
class Observable {
public:
    explicit Observable(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    /// Setting the value that it already has tells nobody.
    void SetValue(T value) {
        if (value == _value)
            return;
        _value = std::move(value);
        _changed.Raise();
    }

    /// Calls the listener at once with the present value, then after every change.
    Subscription Subscribe(std::function<void(const T&)> listener) const {
        // The value is read at each listener's turn, since one before it may have set another.
        const auto tell = [this, listener = std::move(listener)] { listener(T(_value)); };
        Subscription subscription = _changed.Subscribe(tell);
        tell();
        return subscription;
    }

private:
    T _value;
    Event<> _changed;
};

} // namespace Quorvane
