// A pointer that knows when its target is gone. It owns nothing.
//
// Keep a handle wherever a pointer would be stored or held across a wait. Plain pointers and references are for
// the length of a call: the memory of a destroyed object stays until the end of the frame.
#pragma once

#include "Engine/Core/Names.h"
#include "Engine/Core/Object.h"

#include <concepts>

namespace Quorvane {
namespace Detail {
[[noreturn]] void ThrowEmptyHandle(std::string_view type, bool wasSet);
[[noreturn]] void ThrowUntracked(std::string_view type);
} // namespace Detail

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    /// T may be an interface, as long as what implements it is an Object.
    template <std::derived_from<T> U>
    Handle(U* target) {
        if (!target)
            return;
        const auto* object = dynamic_cast<const Object*>(target);
        if (!object)
            Detail::ThrowUntracked(TypeName<T>());
        *this = Handle(*target, *object);
    }

    /// For a target that lives exactly as long as `keeper`.
    Handle(T& target, const Object& keeper) : _target(&target), _alive(keeper.AliveFlag()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : _target(other.Get()), _alive(other._alive) {}

    /// Null when the handle is empty or its target is gone.
    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Throws DisposedError when the target is gone and InvalidOperationError when there never was one.
    T& operator*() const {
        if (T* target = Get())
            return *target;
        Detail::ThrowEmptyHandle(TypeName<T>(), _alive != nullptr);
    }
    T* operator->() const { return &**this; }

    /// All handles without a living target are equal.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    template <class>
    friend class Handle;

    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace Quorvane
