/*
 * Drives one purse from being picked up to leaving the board. A drag is steered by finger updates
 * and physics steps while a poll looks for a gate; it ends in a settling tween, after which the
 * purse goes idle and tries a swap run, or moves on through its gate. The gate states must be
 * given their gate before they are entered. Each wait runs in a state's flows, so leaving the
 * state ends it.
 */
#include "Systems/_Game/ShapeSystem/StateMachine.h"

#include "ApplicationContext/Contracts/IHapticService.h"
#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Input/Input.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundType.h"
#include "Systems/_Commons/Constants.h"
#include "Systems/_Game/CubeSystem/Cube.h"
#include "Systems/_Game/GateSystem/Gate.h"
#include "Systems/_Game/ShapeSystem/Shape.h"
#include "Systems/_Game/ShapeSystem/ShapeHandlers.h"
#include "Systems/_Game/ShapeSystem/ShapeService.h"
#include "Systems/_Game/ShapeSystem/ShapeVisuals.h"

namespace Quorvane::ShapeSystem {

namespace SoundType = SoundSystem::SoundType;

namespace {

constexpr double GatePollSeconds = 0.1;

template <class T>
T& PartOf(const StateMachine& purse) {
    return *purse.FindInChildren<T>();
}

// The slot is claimed before the tween is made, so the place is taken while the purse is still on
// its way.
Tween PlaceInNearestSlot(const StateMachine& purse) {
    return PartOf<ShapeTransform>(purse).PlaceInSlot(PartOf<SlotHandler>(purse).ClaimNearestPlace());
}

// Each cell becomes a flat square reaching 0.5 to every side: a cell at x 2 covers 1.5 to 2.5, so
// the squares of cells one unit apart touch and the purse can go from one to the next.
std::unique_ptr<NavMesh> MeshOver(std::span<const Vector3> cells) {
    std::vector<NavMeshSource> floor;
    for (const Vector3 cell : cells)
        floor.push_back({.box = {.center = cell, .extents = {0.5f, 0, 0.5f}}});
    return std::make_unique<NavMesh>(floor, NavMeshSettings());
}

bool LeadsAllTheWay(const NavMeshPath& path) {
    return path.Status() == NavMeshPathStatus::Complete && path.Corners().size() > 1;
}

} // namespace

// A flow that changes the state cancels itself here, which is why its ChangeState is followed by
// no further wait.
void BaseShapeState::Exit() {
    _flows.Cancel();
    _listening.clear();
}

Shape& BaseShapeState::GetShape() const {
    return PartOf<Shape>(_stateMachine);
}

Task<> BaseShapeState::Settle() {
    return PlaceInNearestSlot(_stateMachine).Wait();
}

void BaseShapeState::ReportPlacement() {
    _stateMachine.GetShapeService().ShapePlacedInSlot(GetShape(), PartOf<SlotHandler>(_stateMachine).GetBottomSlot());
}

void BaseShapeState::GoIdleAndSwap() {
    // The purse has to be idle before the run begins; going idle afterwards would undo the state
    // that the run may have put it in.
    _stateMachine.ChangeState(&_stateMachine.idleState);
    ReportPlacement();
    _stateMachine.GetShapeService().TryStartSwapping(&GetShape()).Detach();
}

void IdleState::Enter() {
    _listening.push_back(GetShape().FingerDownAction().Subscribe(
        [this](const Finger&) { _stateMachine.ChangeState(&_stateMachine.moveState); }));
}

void MoveState::Enter() {
    auto& physics = PartOf<ShapePhysics>(_stateMachine);
    Tweens::Kill(GetShape().Owner());
    // Until the first finger update the purse is pulled to where it already stands, and so stays.
    _targetPoint = physics.Position();
    _movementPlane = Plane::Through(_targetPoint, Directions::Up);
    if (!_roomyMesh && GetShape().GetCubeHandler().Cubes().size() > 1)
        _roomyMesh = MeshOver(PartOf<SlotHandler>(_stateMachine).PlacesOnTheFloor());
    physics.SetKinematic(false);
    _flows.Start(Follow());
    _flows.Start(PollGates());

    PartOf<ShapeMesh>(_stateMachine).OutlineActivation(true);
    GetShape().HapticService().PlayHaptic(HapticPresetType::LightImpact);
    GetShape().SoundService().Play(SoundType::ShapeHold);

    const Input& input = _stateMachine.GetInput();
    _listening.push_back(GetShape().CompleteLevelAction().Subscribe([this] { OnCompleteLevel(); }));
    _listening.push_back(input.FingerUpdate().Subscribe([this](const Finger& finger) { AimAt(finger); }));
    _listening.push_back(input.FingerUp().Subscribe(
        [this](const Finger&) { _stateMachine.ChangeState(&_stateMachine.placeInSlotState); }));
}

void MoveState::Exit() {
    // The pull ends before the body turns kinematic again.
    BaseShapeState::Exit();
    PartOf<ShapePhysics>(_stateMachine).SetKinematic(true);
    PartOf<ShapeMesh>(_stateMachine).OutlineActivation(false);
    GetShape().SoundService().Play(SoundType::ShapeRelease);
}

// Aims at the next turn of the way to the finger, or straight at the finger where there is no way.
void MoveState::AimAt(const Finger& finger) {
    _targetPoint = PlaneExtensions::GetRayHitPoint(_movementPlane, finger.GetRay());
    // The search distance has no practical limit, so a finger far off the board still leads the
    // purse to the nearest point of the mesh.
    const std::optional<Vector3> goal =
        _stateMachine.GetNavigation().SamplePosition(_targetPoint, std::numeric_limits<float>::max());
    // Corner 0 is the start itself, so the aim is corner 1: on a way from (0, 0) by (2, 0) to (2,
    // 3) it is (2, 0).
    if (goal && FindWayTo(*goal))
        _targetPoint = _path.Corners()[1];
}

// The level's mesh has room for one cube, and its ways would catch a larger purse's other cubes on the corners.
bool MoveState::FindWayTo(Vector3 goal) {
    const Vector3 start = GetShape().Owner().Position();
    if (_roomyMesh && _roomyMesh->CalculatePath(start, goal, _path) && LeadsAllTheWay(_path))
        return true;
    return _stateMachine.GetNavigation().CalculatePath(start, goal, _path) && LeadsAllTheWay(_path);
}

Task<> MoveState::Follow() {
    for (;;) {
        co_await NextPhysicsStep();
        PartOf<ShapePhysics>(_stateMachine).GoTowardsTargetPoint(_targetPoint);
    }
}

Task<> MoveState::PollGates() {
    Gate* gate = nullptr;
    while (!gate) {
        co_await Delay(GatePollSeconds);
        gate = PartOf<GateHandler>(_stateMachine).TryFindPassableGate();
    }
    _stateMachine.moveToGoToGateState.SetGate(*gate);
    _stateMachine.ChangeState(&_stateMachine.moveToGoToGateState);
}

void MoveState::OnCompleteLevel() {
    // Idle comes first because leaving this state cancels its flows; the tween is in none of them
    // and carries on. No swap run follows.
    _stateMachine.ChangeState(&_stateMachine.idleState);
    PlaceInNearestSlot(_stateMachine);
}

Task<> PlaceInSlotState::Place() {
    co_await Settle();
    GoIdleAndSwap();
}

void MoveToGoToGateState::SetGate(Gate& gate) {
    _gate = &gate;
}

Task<> MoveToGoToGateState::Place() {
    co_await Settle();
    // The gate was found from between two cells. From the one that the purse has come to, a wall may be in the way.
    const auto touched =
        PartOf<CubeHandler>(_stateMachine).TryFindGates([this](const Gate& gate) { return &gate == _gate.Get(); });
    // When the gate cannot be used from here, the purse is treated like any other drop.
    if (!PartOf<GateHandler>(_stateMachine).TryGetPassableGate(touched))
        co_return GoIdleAndSwap();
    ReportPlacement();
    _stateMachine.goToGateState.SetGate(*_gate);
    _stateMachine.ChangeState(&_stateMachine.goToGateState);
}

void GoToGateState::SetGate(Gate& gate) {
    _gate = &gate;
}

Task<> GoToGateState::Pass() {
    Shape& shape = GetShape();
    _gate->OpenGateForShape(shape);
    co_await WaitUntil([this] { return _gate->IsOpened(); }, _gate->Lifetime());
    // A purse that a swap run has just completed may arrive with its lid still closing.
    co_await WaitUntil([&shape] { return shape.GetLid().IsLidClosed(); });

    shape.HapticService().PlayHaptic(HapticPresetType::LightImpact);
    shape.SoundService().Play(SoundType::ShapePasses);
    _gate->ShapePasses(shape);
    PartOf<LayerHandler>(_stateMachine).PassThroughGate();
    // To the player it is as good as gone: the next purse may settle where it stood, and follow it out.
    PartOf<SlotHandler>(_stateMachine).ReleaseClaim();
    shape.GetCubeHandler().StopObstructing();
    co_await PartOf<ShapeTransform>(_stateMachine).PassThroughTheGate(*_gate).Wait();

    _gate->ShapePassed(shape);
    shape.Owner().SetActive(false);
    _stateMachine.GetShapeService().ShapePassedThroughTheGate();
}

bool StateMachine::TryGoToGate() {
    Gate* gate = PartOf<GateHandler>(*this).TryFindPassableGate();
    if (gate) {
        goToGateState.SetGate(*gate);
        ChangeState(&goToGateState);
    }
    return gate != nullptr;
}

void StateMachine::TryGoToGateOrIdle() {
    // TryGoToGate leaves the state alone when it finds nothing, and a purse left in the swap state
    // would not react to a finger.
    if (!TryGoToGate())
        ChangeState(&idleState);
}

void StateMachine::Inject(Injector& injector) {
    injector.Fill(_shapeService, _input, _navigation);
}

} // namespace Quorvane::ShapeSystem
