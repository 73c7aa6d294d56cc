// A piece of behaviour or data on a scene object, which owns it. Its life, in order:
//
//   Describe    its fields are read from data or copied from a template
//   Inject      when its object joins a scene
//   OnCreate    once, when its object is first active; the whole new tree is created before any of it is enabled
//   OnEnable    whenever it becomes enabled on an active object
//   OnStart     once, after the first OnEnable, before it is ticked or drawn
//   Tick        every frame while it is enabled, if it implements ITickable
//   OnDisable
//   OnDestroy   only if it was created; its tasks have been cancelled, and handles still reach it
//
// What a hook throws is logged, and the others still run.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Injection/Lifecycle.h"
#include "Engine/Serialization/Serializable.h"

namespace Quorvane {

class SceneObject;

class Component : public Serializable {
public:
    SceneObject& Owner() const { return *_owner; }

    /// The component's own switch. In data it is the field "enabled".
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return _running; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The world transform that was last read from the object no longer holds. There is one call for each read,
    /// so just take a note here: the tree is in the middle of a change.
    virtual void OnMoved() {}
    /// This very object has another parent. Called before OnReparented.
    virtual void OnParentChanged(bool /*keptWorldPlace*/) {}
    /// The object, or one above it, has another parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

    /// Keeps the listener subscribed until the next OnDisable.
    void KeepWhileEnabled(Subscription subscription);

private:
    friend class SceneManager;
    friend class SceneObject;

    struct TickLink : ListNode {
        Component* component = nullptr;
        ITickable* tickable = nullptr;
    };

    void CreateIfActive();
    void FollowSwitches();
    void StartOnce();
    void EndLife();

    SceneObject* _owner = nullptr;
    std::unique_ptr<Serializable> (*_createAnother)() = nullptr;
    std::vector<Subscription> _whileEnabled;
    TickLink _tickLink{.component = this};
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
};

} // namespace Quorvane
