// Builds services, hands them their collaborators, and owns them.
//
//   container.Bind<SoundService, ISoundService>();
//   container.BindInstance(_settings).OnlyFor<SoundService>();
//
// Containers nest: engine, project, scene. What an inner one lacks comes from those around it. A service gets its
// collaborators through its constructor (see Injector::Construct) and, if it has one, through a member
// Inject(Injector&), which runs afterwards and so may close a cycle. The hooks of Lifecycle.h are called on all
// that the container builds, under whichever contracts it is bound.
#pragma once

#include "Engine/Injection/Injector.h"

#include <deque>
#include <unordered_map>

namespace Quorvane {

/// Makes products for a consumer that should not know how.
template <class Product, class... Arguments>
struct Factory {
    std::function<Product(Arguments...)> Create;
};

class Container : public Object {
public:
    /// The parent must outlive this container.
    explicit Container(Container* parent = nullptr);
    ~Container() override;

    /// One T, built when it is first needed, under `Contracts` or, if there are none, under T itself.
    template <class T, class... Contracts>
    Binding& Bind() {
        return BindFrom<T, Contracts...>([](Injector& injector) { return injector.Construct<T>(); });
    }

    /// The same, built by `build(Injector&)`. That returns a unique or shared pointer for the container to own, or a
    /// reference to something that has another owner, such as a component.
    template <class T, class... Contracts, class Build>
    Binding& BindFrom(Build build) {
        Binding& binding = Add<T, Contracts...>();
        if constexpr (std::is_reference_v<std::invoke_result_t<Build, Injector&>>) {
            binding._build = [build](Injector& injector) { return Detail::Instance::Borrowed<T>(build(injector)); };
        } else {
            binding._build = [build](Injector& injector) { return Detail::Instance::Owned<T>(build(injector)); };
            binding._inject = [](void* instance, Injector& injector) {
                CallInject(*static_cast<T*>(instance), injector);
            };
            binding._eager = std::is_base_of_v<IInitializable, T> || std::is_base_of_v<ITickable, T> ||
                             std::is_base_of_v<IDisposable, T>;
        }
        return binding;
    }

    /// Something that exists already. It is not injected and gets no hooks.
    template <class... Contracts, class T>
    Binding& BindInstance(T& instance) {
        Binding& binding = Add<T, Contracts...>();
        binding._single = Detail::Instance::Borrowed(instance);
        return binding;
    }

    /// The same, kept alive by the container. A null asset is an ArgumentError.
    template <class... Contracts, class T>
    Binding& BindInstance(std::shared_ptr<T> instance) {
        if (!instance)
            ThrowNullInstance(TypeName<T>());
        Binding& binding = BindInstance<Contracts...>(*instance);
        binding._single.owner = std::move(instance);
        return binding;
    }

    template <class T>
    T& Resolve(std::string_view id = {}) {
        return Injector(*this, nullptr).Get<T>(id);
    }

    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return Injector(*this, nullptr).TryGet<T>(id);
    }

    /// A new instance of T's transient binding for the caller to own. The container keeps nothing of it, so it goes
    /// when its last owner lets it go; it is initialized as anything built after the start is, but neither ticked
    /// nor disposed. A binding that is not transient, or whose instances have another owner, is an
    /// InvalidOperationError.
    template <class T>
    std::shared_ptr<T> ResolveTransient(std::string_view id = {}) {
        const Injector::Made made = MakeTransient(TypeName<std::remove_const_t<T>>(), id);
        return std::shared_ptr<T>(made.owner, static_cast<T*>(made.pointer));
    }

    template <class T>
    std::vector<T*> ResolveAll() {
        return Injector(*this, nullptr).All<T>();
    }

    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        return Choose(TypeName<T>(), id, nullptr) != nullptr;
    }

    /// Builds and injects a T for the caller to own. It gets no hooks.
    template <class T, class... Arguments>
    std::unique_ptr<T> Create(Arguments&&... leading) {
        Injector injector(*this, &typeid(T));
        std::unique_ptr<T> made = injector.Construct<T>(std::forward<Arguments>(leading)...);
        CallInject(*made, injector);
        return made;
    }

    template <class T>
    void Inject(T& target) {
        Injector injector(*this, &typeid(target));
        target.Inject(injector);
    }

    /// Injects the target when the container starts, that is once all installers have run.
    template <class T>
    void QueueForInject(std::shared_ptr<T> target) {
        _queued.push_back([this, target] { Inject(*target); });
    }

    /// Injects what is queued, builds the eager bindings, then initializes.
    void Start();
    void Tick();
    /// Cancels the services' tasks, disposes them and retires them. They are freed with the container.
    void Dispose();

private:
    friend class Injector;

    struct Built {
        Detail::Instance instance;
        std::size_t order;
    };

    template <class T, class... Contracts>
    Binding& Add() {
        if constexpr (sizeof...(Contracts) == 0)
            return Add<T, T>();
        else
            return Add(typeid(T), {Detail::Contract::Of<T, Contracts>()...});
    }

    template <class T>
    static void CallInject([[maybe_unused]] T& target, [[maybe_unused]] Injector& injector) {
        if constexpr (requires { target.Inject(injector); })
            target.Inject(injector);
    }

    [[noreturn]] static void ThrowNullInstance(std::string_view type);
    [[noreturn]] void Fail(std::string_view problem, const std::type_info* consumer) const;

    Binding& Add(const std::type_info& type, std::vector<Detail::Contract> contracts);
    std::vector<Binding*> Matches(std::string_view contract, std::string_view id, const std::type_info* consumer) const;
    Binding* Choose(std::string_view contract, std::string_view id, const std::type_info* consumer) const;
    Injector::Found Provide(Binding& binding, std::string_view contract);
    Injector::Made MakeTransient(std::string_view contract, std::string_view id);
    /// What is not `kept` is left to the caller: the container neither owns, ticks nor disposes it.
    Detail::Instance Build(Binding& binding, bool kept = true);
    std::vector<Built> InBindingOrder() const;

    Container* _parent;
    std::shared_ptr<std::vector<const std::type_info*>> _chain; // What is being built, shared by the whole family.
    std::deque<Binding> _bindings;
    std::unordered_map<std::string_view, std::vector<Binding*>> _byContract;
    std::vector<Built> _built; // In the order of their making.
    std::vector<ITickable*> _tickables;
    std::vector<std::function<void()>> _queued;
    bool _started = false;
    bool _disposed = false;
};

} // namespace Quorvane
