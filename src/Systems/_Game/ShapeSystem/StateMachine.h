// What a purse is doing.
//
//   Idle -> Move                             a finger lands on it
//   Move -> PlaceInSlot -> Idle              the finger lifts; a swap run follows
//   Move -> MoveToGoToGate -> GoToGate       it is complete, and was dragged to its gate
//   Idle -> Swap -> Idle or GoToGate         a swap run takes it, and lets it go
#pragma once

#include "Engine/Math/Geometry.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Tasks/Task.h"
#include "Systems/_Commons/StatePattern/BaseStateMachine.h"

namespace Quorvane {

class Input;
struct Finger;

namespace ShapeSystem {

class Gate;
class Shape;
class ShapeService;
class StateMachine;

/// Whatever a state started or listens to ends when it exits.
class BaseShapeState : public Object, public StateOf<StateMachine> {
public:
    using StateOf::StateOf;

    void Enter() override {}
    void Exit() override;

protected:
    Shape& GetShape() const;
    /// Tweens the purse into the nearest free place.
    Task<> Settle();
    void ReportPlacement();
    /// What follows a drop.
    void GoIdleAndSwap();

    TaskScope _flows;
    std::vector<Subscription> _listening;
};

class IdleState final : public BaseShapeState {
public:
    using BaseShapeState::BaseShapeState;
    void Enter() override;
};

/// Pulled towards the finger by physics, and steered round walls by the navigation mesh.
class MoveState final : public BaseShapeState {
public:
    using BaseShapeState::BaseShapeState;
    void Enter() override;
    void Exit() override;

private:
    void AimAt(const Finger& finger);
    bool FindWayTo(Vector3 goal);
    Task<> Follow();
    Task<> PollGates();
    void OnCompleteLevel();

    Plane _movementPlane;
    Vector3 _targetPoint{0};
    NavMeshPath _path;
    /// Where the pivot of a purse of several cubes can be without any of them in a wall. Built at its first drag.
    std::unique_ptr<NavMesh> _roomyMesh;
};

class PlaceInSlotState final : public BaseShapeState {
public:
    using BaseShapeState::BaseShapeState;
    void Enter() override { _flows.Start(Place()); }

private:
    Task<> Place();
};

class MoveToGoToGateState final : public BaseShapeState {
public:
    using BaseShapeState::BaseShapeState;
    void SetGate(Gate& gate);
    void Enter() override { _flows.Start(Place()); }

private:
    Task<> Place();

    Handle<Gate> _gate;
};

class SwapState final : public BaseShapeState {
public:
    using BaseShapeState::BaseShapeState;
};

/// The last state: it ends with the purse switched off.
class GoToGateState final : public BaseShapeState {
public:
    using BaseShapeState::BaseShapeState;
    void SetGate(Gate& gate);
    void Enter() override { _flows.Start(Pass()); }

private:
    Task<> Pass();

    Handle<Gate> _gate;
};

class StateMachine final : public BaseStateMachine {
public:
    IdleState idleState{*this};
    MoveState moveState{*this};
    MoveToGoToGateState moveToGoToGateState{*this};
    PlaceInSlotState placeInSlotState{*this};
    SwapState swapState{*this};
    GoToGateState goToGateState{*this};

    ShapeService& GetShapeService() const { return *_shapeService; }
    const Input& GetInput() const { return *_input; }
    const Navigation& GetNavigation() const { return *_navigation; }

    /// For a purse that stands in its slot. False when it has no gate to leave by.
    bool TryGoToGate();
    void TryGoToGateOrIdle();

    void Inject(Injector& injector) override;

private:
    void Init() override { ChangeState(&idleState); }

    Handle<ShapeService> _shapeService;
    Handle<Input> _input;
    Handle<Navigation> _navigation;
};

} // namespace ShapeSystem

} // namespace Quorvane
