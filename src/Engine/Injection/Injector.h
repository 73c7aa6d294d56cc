// A container as one consumer sees it.
#pragma once

#include "Engine/Injection/Binding.h"

namespace Quorvane {

class Injector {
public:
    /// `consumer` may be null: then only bindings that are open to all are found.
    Injector(Container& container, const std::type_info* consumer) : _container(container), _consumer(consumer) {}

    /// A missing, ambiguous or cyclic binding is an InvalidOperationError that names the chain of consumers.
    template <class T>
    T& Get(std::string_view id = {}) {
        return *static_cast<T*>(Find(NameOf<T>(), id, true).pointer);
    }

    /// Null when nothing is bound.
    template <class T>
    T* TryGet(std::string_view id = {}) {
        return static_cast<T*>(Find(NameOf<T>(), id, false).pointer);
    }

    /// In the order of the bindings, those of the outermost container first.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> all;
        for (void* instance : FindAll(NameOf<T>()))
            all.push_back(static_cast<T*>(instance));
        return all;
    }

    /// Each handle goes empty when its target does, or the container that holds it.
    template <class... Types>
    void Fill(Handle<Types>&... handles) {
        (FillWithId(handles, {}), ...);
    }

    template <class T>
    void FillWithId(Handle<T>& handle, std::string_view id) {
        handle = HandleTo<T>(Find(NameOf<T>(), id, true));
    }

    /// Leaves the handle empty when nothing is bound.
    template <class T>
    void FillIfBound(Handle<T>& handle) {
        handle = HandleTo<T>(Find(NameOf<T>(), {}, false));
    }

    /// Builds a T. Its constructor gets the leading arguments, and from the container the rest:
    /// `X&` is required, `X*` is null when nothing is bound, `std::vector<X*>` holds every binding.
    template <class T, class... Arguments>
    std::unique_ptr<T> Construct(Arguments&&... leading);

    struct Found {
        void* pointer = nullptr;
        const Object* keeper = nullptr;
    };

    /// An instance that the container built for its caller to own.
    struct Made {
        void* pointer = nullptr;
        std::shared_ptr<void> owner;
    };

private:
    template <class T>
    static constexpr std::string_view NameOf() {
        return TypeName<std::remove_const_t<T>>();
    }

    template <class T>
    static Handle<T> HandleTo(Found found) {
        return found.pointer ? Handle<T>(*static_cast<T*>(found.pointer), *found.keeper) : Handle<T>();
    }

    Found Find(std::string_view contract, std::string_view id, bool required);
    std::vector<void*> FindAll(std::string_view contract);

    Container& _container;
    const std::type_info* _consumer;
};

namespace Detail {

template <class T>
inline constexpr bool IsBindingList = false;
template <class T>
inline constexpr bool IsBindingList<std::vector<T*>> = true;

/// Turns into whatever a parameter of Consumer's constructor asks for.
template <class Consumer>
struct Dependency {
    template <class T, class Plain = std::remove_const_t<T>>
        requires(std::is_class_v<T> && !std::is_same_v<Plain, Consumer> && !IsBindingList<Plain>)
    operator T&() const {
        return injector.Get<T>();
    }

    template <class T>
        requires std::is_class_v<T>
    operator T*() const {
        return injector.TryGet<T>();
    }

    template <class T>
    operator std::vector<T*>() const {
        return injector.All<T>();
    }

    Injector& injector;
};

} // namespace Detail

// Adds one more dependency until some constructor takes them.
template <class T, class... Arguments>
std::unique_ptr<T> Injector::Construct(Arguments&&... leading) {
    if constexpr (std::is_constructible_v<T, Arguments...>)
        return std::unique_ptr<T>(new T(std::forward<Arguments>(leading)...));
    else if constexpr (sizeof...(Arguments) < 24)
        return Construct<T>(std::forward<Arguments>(leading)..., Detail::Dependency<T>{*this});
    else
        static_assert(!sizeof(T), "The type is abstract, or has no public constructor that a container can fill.");
}

} // namespace Quorvane
