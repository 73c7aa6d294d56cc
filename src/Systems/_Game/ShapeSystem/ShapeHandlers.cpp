/*
 * Moves a purse and works out where it can settle or leave. Positions are reduced to cells on X
 * and Z, and a place fits when every cube's cell is in a given set: the whole floor, or the floor
 * less what other purses have claimed. A claim is kept apart from the actual position, so a
 * dragged purse still holds the place it came from. Dragging works by forces on the rigid body,
 * settling and leaving by tweens.
 */
#include "Systems/_Game/ShapeSystem/ShapeHandlers.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Tweens/Tweens.h"
#include "Systems/_Game/CubeSystem/Cube.h"
#include "Systems/_Game/GateSystem/Gate.h"
#include "Systems/_Game/ShapeSystem/Shape.h"
#include "Systems/_Game/SlotSystem/SlotService.h"

#include <set>

namespace Quorvane::ShapeSystem {

namespace {

using Cell = std::pair<long, long>;

Cell CellAt(Vector3 position) {
    // Rounding absorbs small offsets: X 2.96 and Z 5.04 give cell (3, 5). Height plays no part.
    return {std::lround(position.x), std::lround(position.z)};
}

/// The cells that a purse would cover with its pivot there.
std::vector<Cell> CellsOf(const Shape& shape, Vector3 pivot) {
    std::vector<Cell> cells;
    // Each cube keeps its offset from the pivot. With the purse at (2, 0, 2) and a cube at (3, 0,
    // 2), a pivot at (5, 0, 4) puts that cube on cell (6, 4).
    for (const Handle<Cube>& cube : shape.GetCubeHandler().Cubes())
        cells.push_back(CellAt(pivot + cube->Owner().Position() - shape.Owner().Position()));
    return cells;
}

bool LiesWithin(const std::set<Cell>& cells, const Shape& shape, Vector3 pivot) {
    return std::ranges::all_of(CellsOf(shape, pivot), [&](const Cell& cell) { return cells.contains(cell); });
}

std::set<Cell> CellsOf(std::span<const Handle<Slot>> slots) {
    std::set<Cell> cells;
    for (const Handle<Slot>& slot : slots)
        cells.insert(CellAt(slot->ShapePivot()));
    return cells;
}

std::set<Cell> FreeCellsFor(const Shape& shape, std::span<const Handle<Slot>> slots) {
    std::set<Cell> cells = CellsOf(slots);
    for (const Shape* other : shape.Owner().Parent()->FindAllInChildren<Shape>()) {
        const SlotHandler& place = *other->FindInChildren<SlotHandler>();
        // The purse's own claim doesn't block it, so it can go back to where it came from. A
        // released claim blocks nobody.
        if (other == &shape || !place.HoldsClaim())
            continue;
        // Uses the claimed pivot, not the current position, so a purse in mid-move blocks the
        // cells where it will rest.
        for (const Cell& taken : CellsOf(*other, place.ClaimedPosition()))
            cells.erase(taken);
    }
    return cells;
}

} // namespace

Vector3 ShapePhysics::Position() const {
    return Find<RigidBody>()->Position();
}

void ShapePhysics::SetKinematic(bool isKinematic) {
    Find<RigidBody>()->SetKinematic(isKinematic);
}

void ShapePhysics::GoTowardsTargetPoint(Vector3 targetPoint) {
    const Vector3 way = targetPoint - Position();
    // The force grows with distance: 2 cells at the default speed of 2500 give 5000.
    // NormalizedOrZero covers a purse that is already on the target, where a plain normalize would
    // divide by zero.
    Find<RigidBody>()->AddForce(NormalizedOrZero(way) * glm::length(way) * Find<Shape>()->shapeSO->speed);
}

void ShapePhysics::OnCreate() {
    Find<RigidBody>()->SetDrag(Find<Shape>()->shapeSO->drag);
    // Forces don't move a kinematic body, so the purse stays put until this is switched off.
    SetKinematic(true);
}

Tween ShapeTransform::PlaceInSlot(const Slot& slot) {
    return Tweens::Move(Owner(), slot.ShapePivot(), Find<Shape>()->shapeSO->placeInSlotDuration);
}

Tween ShapeTransform::PassThroughTheGate(const Gate& gate) {
    const ShapeSO& tuning = *Find<Shape>()->shapeSO;
    const Vector3 beyond = Owner().Position() + gate.GetDirection() * tuning.passThroughTheGateAmount;
    return Tweens::Move(Owner(), beyond, tuning.passThroughTheGateDuration).SetEase(tuning.passThroughTheGateEase);
}

Gate* GateHandler::TryFindPassableGate() const {
    // Completeness is checked only here; TryGetPassableGate doesn't ask for it.
    if (!FindInSiblings<CoinSlotHandler>()->AreAllCoinsSameColor())
        return nullptr;
    return TryGetPassableGate(FindInSiblings<CubeHandler>()->TryFindGates());
}

Gate* GateHandler::TryGetPassableGate(std::span<Gate* const> gates) const {
    const CubeHandler& cubes = *FindInSiblings<CubeHandler>();
    for (Gate* gate : gates) {
        const auto isFree = [&](Vector3 direction) { return cubes.CanAllCubesPassThroughGate(*gate, direction); };
        // Colour is compared first, so the cubes are tested only against matching gates. One free
        // direction is enough.
        if (gate->colorData == FindInParent<Shape>()->colorData && std::ranges::any_of(Constants::Directions, isFree))
            return gate;
    }
    return nullptr;
}

Slot* SlotHandler::GetBottomSlot() const {
    std::array<RaycastHit, Constants::RaycastCount> buffer;
    for (const RaycastHit& hit : _physics->Raycast({Owner().Position(), Directions::Down}, buffer)) {
        // Hits without a SlotCollider are passed over, so other colliders on the ray don't hide
        // the slot.
        if (const auto* collider = hit.collider->Owner().Find<SlotCollider>())
            return &collider->GetSlot();
    }
    return nullptr;
}

std::vector<Vector3> SlotHandler::PlacesOnTheFloor() const {
    const std::set<Cell> floor = CellsOf(_slotService->Slots());
    std::vector<Vector3> places;
    for (const Handle<Slot>& slot : _slotService->Slots()) {
        // The whole purse has to fit. On a row of cells 0 to 2, two cubes side by side with the
        // pivot on the left one fit at 0 and 1, but not at 2.
        if (LiesWithin(floor, *FindInParent<Shape>(), slot->ShapePivot()))
            places.push_back(slot->ShapePivot());
    }
    return places;
}

Slot& SlotHandler::ClaimNearestPlace() {
    const Shape& shape = *FindInParent<Shape>();
    const std::set<Cell> free = FreeCellsFor(shape, _slotService->Slots());

    // Its own claim is never taken by another, so there always is a place.
    Handle<Slot> nearest;
    float least = Infinity;
    for (const Handle<Slot>& slot : _slotService->Slots()) {
        const float distance = glm::distance(slot->ShapePivot(), shape.Owner().Position());
        // The strict comparison keeps the first of equally near slots. Distance is tested before
        // the fit, so cells are worked out only for a slot that would win.
        if (distance < least && LiesWithin(free, shape, slot->ShapePivot())) {
            least = distance;
            nearest = slot;
        }
    }
    // Recorded before the purse has moved there, so the next one to search finds these cells
    // taken.
    _claimedPosition = nearest->ShapePivot();
    return *nearest;
}

void SlotHandler::Inject(Injector& injector) {
    injector.Fill(_physics, _slotService);
}

void SlotHandler::OnCreate() {
    // Until the first ClaimNearestPlace, the purse holds the cells it was created on.
    _claimedPosition = FindInParent<Shape>()->Owner().Position();
}

} // namespace Quorvane::ShapeSystem
