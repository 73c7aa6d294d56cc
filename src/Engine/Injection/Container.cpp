/*
 * Looks up bindings, builds what they describe and takes it down again. A look-up tries this
 * container and then its parents; the binding's own container supplies the instance, and its build
 * may look up further contracts through an Injector. Containers share one chain of types under
 * construction with their parents, which error messages use to tell who needed what. Start runs
 * queued injections and eager builds before the first Initialize, and Dispose runs the closing
 * hooks before the destructor lets go of the instances.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane {

Injector::Found Injector::Find(std::string_view contract, std::string_view id, bool required) {
    if (Binding* binding = _container.Choose(contract, id, _consumer))
        return _container.Provide(*binding, contract);
    if (!required)
        return {};
    const std::string withId = id.empty() ? "" : fmt::format(" with the id \"{}\"", id);
    // Fail always throws, so this path needs no return.
    _container.Fail(fmt::format("Nothing is bound to {}{}", contract, withId), _consumer);
}

std::vector<void*> Injector::FindAll(std::string_view contract) {
    std::vector<Binding*> bindings;
    for (const Container* container = &_container; container; container = container->_parent) {
        const std::vector<Binding*> matches = container->Matches(contract, {}, _consumer);
        // Each parent's matches go in front, so the outermost container's come first, and within a
        // container they keep the order of binding. The empty id leaves out bindings that have
        // one.
        bindings.insert(bindings.begin(), matches.begin(), matches.end());
    }
    std::vector<void*> instances;
    for (Binding* binding : bindings)
        instances.push_back(_container.Provide(*binding, contract).pointer);
    return instances;
}

Container::Container(Container* parent)
    : _parent(parent), _chain(parent ? parent->_chain : std::make_shared<std::vector<const std::type_info*>>()) {
    BindInstance(*this);
}

Container::~Container() {
    Dispose();
    // The bindings hold references to their single instances. These go first, so that popping
    // `_built` below can release the container's last reference, newest first.
    for (Binding& binding : _bindings) {
        if (binding._build)
            binding._single = {};
    }
    // A service goes before those that it was built from.
    while (!_built.empty())
        _built.pop_back();
}

void Container::Start() {
    // The queue is moved out before the walk, so an injection that queues another does not change
    // the list being read.
    for (const auto& inject : std::exchange(_queued, {}))
        inject();
    // Goes by index and reads the size each time, since a build may add bindings.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (Binding& binding = _bindings[i]; binding._eager && !binding._transient && !binding._single.pointer)
            Build(binding);
    }

    // Set after the eager builds, so that Build leaves their Initialize to the loop below, where
    // all of them exist. Whatever a hook builds from here on is initialised by Build itself, and
    // is not in the copied list, so it is not initialised twice.
    _started = true;
    for (const Built& built : InBindingOrder()) {
        if (built.instance.initializable && !_disposed)
            CallGuarded([&] { built.instance.initializable->Initialize(); });
    }
}

void Container::Tick() {
    // The conditions are read again on each turn: a tick may dispose the container, or build
    // something that adds to `_tickables`.
    for (std::size_t i = 0; _started && !_disposed && i < _tickables.size(); ++i)
        CallGuarded([&] { _tickables[i]->Tick(); });
}

void Container::Dispose() {
    // Makes a repeated call harmless, such as the destructor's after an explicit one.
    if (std::exchange(_disposed, true))
        return;

    std::vector<Built> services = InBindingOrder();
    std::ranges::reverse(services);
    // All tasks are cancelled before the first Dispose hook runs, so no hook meets a service whose
    // tasks are still going.
    for (const Built& service : services) {
        if (service.instance.object)
            service.instance.object->CancelTasks();
    }
    for (const Built& service : services) {
        // A container that never started has not run its Initialize loop, so it skips these hooks
        // too.
        if (service.instance.disposable && _started)
            CallGuarded([&] { service.instance.disposable->Dispose(); });
    }
    for (std::size_t i = _built.size(); i-- > 0;) {
        if (const Handle<Object> object = _built[i].instance.object)
            object->Retire();
    }
    Retire();
}

void Container::ThrowNullInstance(std::string_view type) {
    throw ArgumentError(fmt::format("There is no {} to bind.", type), "instance");
}

void Container::Fail(std::string_view problem, const std::type_info* consumer) const {
    std::vector<std::string> chain;
    for (const std::type_info* link : *_chain)
        chain.push_back(ShortTypeName(*link));
    // The consumer is often the type being built, which already ends the chain; it is added only
    // if it differs.
    if (consumer && (_chain->empty() || *_chain->back() != *consumer))
        chain.push_back(ShortTypeName(*consumer));
    const std::string needed = chain.empty() ? "" : fmt::format(", needed by {}", fmt::join(chain, " -> "));
    throw InvalidOperationError(fmt::format("{}{}.", problem, needed));
}

Binding& Container::Add(const std::type_info& type, std::vector<Detail::Contract> contracts) {
    Binding& binding = _bindings.emplace_back();
    binding._container = this;
    binding._order = _bindings.size();
    binding._type = &type;
    binding._contracts = std::move(contracts);
    // The index keeps pointers to the entry, so `_bindings` must not move its elements when it
    // grows.
    for (const Detail::Contract& contract : binding._contracts)
        _byContract[contract.name].push_back(&binding);
    return binding;
}

std::vector<Binding*> Container::Matches(std::string_view contract, std::string_view id,
                                         const std::type_info* consumer) const {
    const auto found = _byContract.find(contract);
    std::vector<Binding*> matches;
    if (found != _byContract.end()) {
        std::ranges::copy_if(found->second, std::back_inserter(matches),
                             [&](const Binding* binding) { return binding->Serves(id, consumer); });
    }
    return matches;
}

// Allocates nothing, since this is on the way of every look-up of a subsystem.
Binding* Container::Choose(std::string_view contract, std::string_view id, const std::type_info* consumer) const {
    if (const auto found = _byContract.find(contract); found != _byContract.end()) {
        // Bindings reserved for certain consumers are tried before open ones, so one of each is no
        // conflict, but two fits in the same round are. A parent is asked only if neither round
        // finds anything here, so even an open binding here hides a reserved one there.
        for (const bool reserved : {true, false}) {
            const auto fits = [&](const Binding* binding) {
                return binding->_consumers.empty() != reserved && binding->Serves(id, consumer);
            };
            const auto first = std::ranges::find_if(found->second, fits);
            if (first == found->second.end())
                continue;
            if (std::any_of(first + 1, found->second.end(), fits))
                Fail(fmt::format("Several things are bound to {}", contract), consumer);
            return *first;
        }
    }
    return _parent ? _parent->Choose(contract, id, consumer) : nullptr;
}

Injector::Found Container::Provide(Binding& binding, std::string_view contract) {
    // The binding was found under this contract, so the entry exists. The cast matters because a
    // base class may lie at another address than the object itself.
    const auto cast = std::ranges::find(binding._contracts, contract, &Detail::Contract::name)->cast;
    const auto found = [&](const Detail::Instance& instance) -> Injector::Found {
        return {cast(instance.pointer), instance.isObject ? &*instance.object : binding._container};
    };
    return binding._single.pointer ? found(binding._single) : found(binding._container->Build(binding));
}

Injector::Made Container::MakeTransient(std::string_view contract, std::string_view id) {
    Binding* binding = Choose(contract, id, nullptr);
    if (!binding)
        Fail(fmt::format("Nothing is bound to {}", contract), nullptr);
    if (!binding->_transient || !binding->_inject)
        Fail(fmt::format("{} is not bound as a transient that the container builds", contract), nullptr);
    // Not kept: the container neither owns nor ticks this instance, and the returned owner decides
    // how long it lives.
    const Detail::Instance instance = binding->_container->Build(*binding, false);
    const auto cast = std::ranges::find(binding->_contracts, contract, &Detail::Contract::name)->cast;
    return {cast(instance.pointer), instance.owner};
}

Detail::Instance Container::Build(Binding& binding, bool kept) {
    if (!IsAlive())
        throw DisposedError("The container has been disposed.");
    // If A needs B and B needs A while being built, the second request for A stops here with "A
    // needs itself, needed by A -> B".
    if (binding._building)
        Fail(fmt::format("{} needs itself", ShortTypeName(*binding._type)), nullptr);

    Detail::Instance instance;
    {
        binding._building = true;
        _chain->push_back(binding._type);
        // Runs on an exception too, so a failed build leaves neither the flag nor the chain
        // behind.
        const ScopeExit done([&] {
            binding._building = false;
            _chain->pop_back();
        });
        Injector injector(*this, binding._type);
        instance = binding._build(injector);
        // Stored before `_inject` runs, so services that refer back to this one during injection
        // get the instance instead of a new build. A transient has no such entry, so a cycle
        // through it fails.
        if (!binding._transient)
            binding._single = instance;
        // Recorded after `_build`, so whatever that built stands earlier in `_built` and is
        // destroyed later.
        if (instance.owner) {
            if (kept)
                _built.push_back({instance, binding._order});
            binding._inject(instance.pointer, injector);
        }
    }
    if (instance.tickable && kept)
        _tickables.push_back(instance.tickable);
    if (instance.initializable && _started)
        instance.initializable->Initialize();
    return instance;
}

std::vector<Container::Built> Container::InBindingOrder() const {
    std::vector<Built> ordered = _built;
    // Stable, so that several transients of one binding, which share its order, stay in the order
    // they were built.
    std::ranges::stable_sort(ordered, {}, &Built::order);
    return ordered;
}

bool Binding::Serves(std::string_view id, const std::type_info* consumer) const {
    // The id must match exactly, so a look-up without one never finds a binding that has one. A
    // reserved binding does not serve a look-up without a consumer.
    return id == _id &&
           (_consumers.empty() || (consumer && std::ranges::count(_consumers, std::type_index(*consumer)) > 0));
}

} // namespace Quorvane
