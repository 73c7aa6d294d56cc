// One entry of a container: what is handed out, under which contracts, and to whom.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Injection/Lifecycle.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Quorvane {

class Injector;

namespace Detail {

/// One object as a container sees it.
struct Instance {
    void* pointer = nullptr;
    std::shared_ptr<void> owner; // Empty for what somebody else owns.
    Handle<Object> object;       // Set for an Object.
    bool isObject = false;
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    IDisposable* disposable = nullptr;

    template <class T>
    static Instance Borrowed(T& value) {
        Instance instance{.pointer = &value};
        if constexpr (std::is_polymorphic_v<T>)
            instance.object = dynamic_cast<Object*>(&value);
        instance.isObject = static_cast<bool>(instance.object);
        return instance;
    }

    template <class T>
    static Instance Owned(std::shared_ptr<T> value) {
        Instance instance = Borrowed(*value);
        if constexpr (std::is_polymorphic_v<T>) {
            instance.initializable = dynamic_cast<IInitializable*>(value.get());
            instance.tickable = dynamic_cast<ITickable*>(value.get());
            instance.disposable = dynamic_cast<IDisposable*>(value.get());
        }
        instance.owner = std::move(value);
        return instance;
    }
};

struct Contract {
    std::string_view name;
    void* (*cast)(void* instance);

    template <class T, class As>
    static Contract Of() {
        return {TypeName<As>(), [](void* instance) -> void* { return static_cast<As*>(static_cast<T*>(instance)); }};
    }
};

} // namespace Detail

class Binding {
public:
    /// A new instance for every consumer. The container owns those that it injects or resolves, until it ends;
    /// Container::ResolveTransient leaves one to its caller.
    Binding& Transient() {
        _transient = true;
        return *this;
    }

    /// Built when the container starts, even if nobody asks. What has a lifecycle hook is so anyway.
    Binding& Eager() {
        _eager = true;
        return *this;
    }

    /// Found only by those who ask for this id.
    Binding& WithId(std::string id) {
        _id = std::move(id);
        return *this;
    }

    /// Found only by these consumers; for them it comes before any binding that is open to all.
    template <class... Consumers>
    Binding& OnlyFor() {
        (_consumers.emplace_back(typeid(Consumers)), ...);
        return *this;
    }

private:
    friend class Container;

    bool Serves(std::string_view id, const std::type_info* consumer) const;

    Container* _container = nullptr;
    std::size_t _order = 0;
    const std::type_info* _type = nullptr;
    std::vector<Detail::Contract> _contracts;
    std::function<Detail::Instance(Injector&)> _build;
    void (*_inject)(void* instance, Injector&) = nullptr;
    Detail::Instance _single;
    std::string _id;
    std::vector<std::type_index> _consumers;
    bool _transient = false;
    bool _eager = false;
    bool _building = false;
};

} // namespace Quorvane
