/*
 * Drives a component's life from a few flags, so that hooks run on changes of state and not on
 * repeated requests. Each flag is set before its hook is called, so a hook that comes back here
 * sees the new state.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"

namespace Quorvane {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    FollowSwitches();
}

void Component::KeepWhileEnabled(Subscription subscription) {
    // When the component is not running, the subscription is not kept and ends with the parameter.
    if (_running)
        _whileEnabled.push_back(std::move(subscription));
}

void Component::CreateIfActive() {
    if (_created || !_owner->IsActiveInHierarchy())
        return;
    _created = true;
    // Found once and kept; null for a component that does not implement ITickable.
    _tickLink.tickable = dynamic_cast<ITickable*>(this);
    CallGuarded([this] { OnCreate(); });
}

void Component::FollowSwitches() {
    // All three must hold, so enabling a component on an inactive object only stores the switch.
    const bool shouldRun = _created && _enabled && _owner->IsActiveInHierarchy();
    if (std::exchange(_running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        _owner->GetScene().Manager().Schedule(*this);
        CallGuarded([this] { OnEnable(); });
    } else {
        // Ticking and subscriptions end before OnDisable runs, so the hook may take apart what
        // they used.
        _tickLink.Unlink();
        _whileEnabled.clear();
        CallGuarded([this] { OnDisable(); });
    }
}

void Component::StartOnce() {
    // The flag stays set even if OnStart throws, so there is no second try.
    if (!std::exchange(_started, true))
        CallGuarded([this] { OnStart(); });
}

void Component::EndLife() {
    if (std::exchange(_created, false))
        CallGuarded([this] { OnDestroy(); });
}

} // namespace Quorvane
