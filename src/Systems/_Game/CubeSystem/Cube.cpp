/*
 * Probes the board with rays from the cubes of a purse, to find the purses and gates beside it and
 * to test its way out. ObjectsAlong casts one ray, Cube sorts the objects hit by the marker
 * components they carry, and CubeHandler combines the answers of its cubes. Finds keep the order
 * of the cubes, and for each cube that of Constants::Directions.
 */
#include "Systems/_Game/CubeSystem/Cube.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Serialization/Mapping.h"
#include "Systems/_Game/GateSystem/Gate.h"
#include "Systems/_Game/ShapeSystem/Shape.h"

namespace Quorvane::ShapeSystem {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::ranges::count(list, &item) == 0)
        list.push_back(&item);
}

// An empty condition lets everything through. The condition is asked before duplicates are
// dropped: a gate beside two cubes is tested twice but listed once, so a condition should have no
// side effects.
template <class T>
std::vector<T*> FoundByAll(const SmartComponent::List<Cube>& cubes, std::vector<T*> (Cube::*find)() const,
                           const std::function<bool(const T&)>& condition) {
    std::vector<T*> all;
    for (const Handle<Cube>& cube : cubes) {
        for (T* found : std::invoke(find, *cube)) {
            if (!condition || condition(*found))
                AddOnce(all, *found);
        }
    }
    return all;
}

} // namespace

void CubeSO::Describe(Fields& fields) {
    fields.Add("RaycastNonAllocSize", raycastNonAllocSize).Add("NearbyRaycastDistance", nearbyRaycastDistance);
}

Shape& CubeCollider::GetShape() const {
    return *FindInParent<Shape>();
}

Cube& InputCollider::GetCube() const {
    return *FindInParent<Cube>();
}

Shape& Cube::GetShape() const {
    return *FindInParent<Shape>();
}

void Cube::FingerDown(const Finger& finger) const {
    GetShape().FingerDown(finger);
}

std::vector<Shape*> Cube::TryFindShapes() const {
    std::vector<Shape*> shapes;
    for (const SceneObject* object : ObjectsNearby()) {
        // Rays also hit the other cubes of the same purse, which must not count as neighbours.
        if (const auto* collider = object->Find<CubeCollider>(); collider && &collider->GetShape() != &GetShape())
            AddOnce(shapes, collider->GetShape());
    }
    return shapes;
}

std::vector<Gate*> Cube::TryFindGates() const {
    std::vector<Gate*> gates;
    for (const SceneObject* object : ObjectsNearby()) {
        if (const auto* collider = object->Find<GateCollider>())
            AddOnce(gates, collider->GetGate());
    }
    return gates;
}

// Own obstacles are taken from the whole purse, since the ray of a rear cube crosses the cubes in
// front of it. An object that is neither a gate's collider nor an obstacle does not block. The
// cube needs a CubeHandler above it.
bool Cube::CanPassThroughGate(const Gate& gate, Vector3 direction) const {
    const std::vector<IObstacle*> own = FindInParent<CubeHandler>()->GetSelfObstacles();
    return std::ranges::none_of(ObjectsAlong(direction, Infinity), [&](const SceneObject* object) {
        const auto* gateCollider = object->Find<GateCollider>();
        auto* obstacle = object->Find<IObstacle>();
        return (gateCollider && &gateCollider->GetGate() != &gate) ||
               (obstacle && std::ranges::count(own, obstacle) == 0);
    });
}

void Cube::Describe(Fields& fields) {
    fields.Add("cubeSO", cubeSO);
}

void Cube::Inject(Injector& injector) {
    injector.Fill(_physics);
}

std::vector<SceneObject*> Cube::ObjectsAlong(Vector3 direction, float distance) const {
    // One entry for each hit that can be reported. The clamp comes before the cast because a
    // negative setting would otherwise turn into a huge size: -1 gives 0 entries, and 5000 gives
    // 4096.
    std::vector<RaycastHit> buffer(static_cast<std::size_t>(std::clamp(cubeSO->raycastNonAllocSize, 0, 4096)));
    std::vector<SceneObject*> objects;
    for (const RaycastHit& hit : _physics->Raycast({Owner().Position(), direction}, buffer, distance))
        objects.push_back(&hit.collider->Owner());
    return objects;
}

std::vector<SceneObject*> Cube::ObjectsNearby() const {
    std::vector<SceneObject*> objects;
    // Only the four straight directions are tried, so a purse that touches just at a corner is not
    // found.
    for (const Vector3 direction : Constants::Directions)
        std::ranges::copy(ObjectsAlong(direction, static_cast<float>(cubeSO->nearbyRaycastDistance)),
                          std::back_inserter(objects));
    return objects;
}

std::vector<Shape*> CubeHandler::TryFindShapes(const std::function<bool(const Shape&)>& condition) const {
    return FoundByAll(Cubes(), &Cube::TryFindShapes, condition);
}

std::vector<Gate*> CubeHandler::TryFindGates(const std::function<bool(const Gate&)>& condition) const {
    return FoundByAll(Cubes(), &Cube::TryFindGates, condition);
}

bool CubeHandler::CanAllCubesPassThroughGate(const Gate& gate, Vector3 direction) const {
    // A purse without cubes passes, as nothing of it can be blocked.
    return std::ranges::all_of(Cubes(),
                               [&](const Handle<Cube>& cube) { return cube->CanPassThroughGate(gate, direction); });
}

std::vector<IObstacle*> CubeHandler::GetSelfObstacles() const {
    std::vector<IObstacle*> obstacles;
    for (const Handle<Cube>& cube : Cubes())
        obstacles.push_back(&cube->Obstacle());
    return obstacles;
}

// Switches off just the boxes that rays look for; the colliders for fingers and for movement are
// left as they are. Each CubeCollider needs a BoxCollider on its own object.
void CubeHandler::StopObstructing() {
    for (const Handle<CubeCollider>& obstacle : FindAllInChildren<CubeCollider>())
        obstacle->Find<BoxCollider>()->SetEnabled(false);
}

} // namespace Quorvane::ShapeSystem
