// The parts of a purse that move it, and that work out where it can go.
#pragma once

#include "Engine/Tweens/Tween.h"
#include "Systems/Tools/SmartClass/SmartComponent.h"

namespace Quorvane {

class Physics;

namespace ShapeSystem {

class Gate;
class Slot;
class SlotService;

class ShapePhysics final : public SmartComponent {
public:
    Vector3 Position() const;
    void SetKinematic(bool isKinematic);
    /// Pulls like a spring, for one physics step.
    void GoTowardsTargetPoint(Vector3 targetPoint);

private:
    void OnCreate() override;
};

class ShapeTransform final : public SmartComponent {
public:
    Tween PlaceInSlot(const Slot& slot);
    Tween PassThroughTheGate(const Gate& gate);
};

/// A sibling of the CubeHandler and the CoinSlotHandler. Both questions give null for no.
class GateHandler final : public SmartComponent {
public:
    /// A gate that the purse touches and can leave by, if it is complete.
    Gate* TryFindPassableGate() const;
    /// The first of the purse's colour for which there is a direction in which nothing else is in the way.
    Gate* TryGetPassableGate(std::span<Gate* const> gates) const;
};

/// Sits above the purse's pivot.
class SlotHandler final : public SmartComponent {
public:
    /// Null when there is none straight below.
    Slot* GetBottomSlot() const;

    /// Every position of the pivot at which all the cubes lie on slots, taken or not.
    std::vector<Vector3> PlacesOnTheFloor() const;
    /// Takes the nearest slot at which every cube lies on a slot that no other purse has taken.
    Slot& ClaimNearestPlace();
    /// Where the pivot rests or is going to rest. While the purse is dragged, where it came from.
    Vector3 ClaimedPosition() const { return _claimedPosition; }
    /// For a purse that is on its way out: others may settle where it stood.
    void ReleaseClaim() { _holdsClaim = false; }
    bool HoldsClaim() const { return _holdsClaim; }

    void Inject(Injector& injector) override;

private:
    void OnCreate() override;

    Handle<Physics> _physics;
    Handle<SlotService> _slotService;
    Vector3 _claimedPosition{0};
    bool _holdsClaim = true;
};

} // namespace ShapeSystem

} // namespace Quorvane
