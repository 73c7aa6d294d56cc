// The base of everything whose end others must be able to notice: scene objects, components, assets, services.
//
// An object owns the tasks of its member coroutines and the subscriptions that it keeps. When it is retired its
// handles go empty, its tasks are cancelled where they wait, and its subscriptions are dropped.
#pragma once

#include "Engine/Core/Subscription.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/TaskScope.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quorvane {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return _alive; }

    /// Cancelled when this object is retired. Its own tasks do not need it: it is for the waits of others.
    CancellationToken Lifetime() const;

    /// Keeps the listener subscribed for the rest of this object's life.
    void Keep(Subscription subscription);

    /// Ends every running member coroutine of this object. New ones may be started afterwards.
    void CancelTasks() { _tasks.Cancel(); }

    /// Scenes and containers call this while the object is still whole, before they free it.
    /// For any other object the destructor does.
    void Retire();

private:
    template <class>
    friend class Handle;
    friend class Detail::TaskState;

    const std::shared_ptr<bool>& AliveFlag() const;

    bool _alive = true;
    mutable std::shared_ptr<bool> _aliveFlag;
    mutable std::optional<CancellationSource> _lifetime;
    mutable TaskScope _tasks;
    std::vector<Subscription> _subscriptions;
};

} // namespace Quorvane
