/*
 * Turns a touch into a call on one cube. The finger's ray is cast into the scene, and of the cubes
 * whose input colliders it hits, the one nearest to the ray's point on the plane gets the touch.
 * The subscription doubles as the flag for whether the tracker is on.
 */
#include "Systems/_Game/ShapeSystem/InputTracker.h"

#include "ApplicationContext/Contracts/ICameraService.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Systems/_Game/CubeSystem/Cube.h"

namespace Quorvane::ShapeSystem {

void InputTracker::Enable() {
    // Enabling twice changes nothing: the subscription already there stays.
    if (!IsEnabled())
        _listening = _input.FingerDown().Subscribe([this](const Finger& finger) { OnFingerDown(finger); });
}

void InputTracker::OnFingerDown(const Finger& finger) const {
    // A touch that began over the UI is dropped before any raycast, so pressing a button doesn't
    // also grab a purse behind it.
    if (Cube* cube = finger.startedOverUi ? nullptr : TryFindNearestCube(finger))
        cube->FingerDown(finger);
}

Cube* InputTracker::TryFindNearestCube(const Finger& finger) const {
    const Ray ray = finger.GetRay(*_cameraService.MainCamera());
    return GetNearestCube(PlaneExtensions::GetRayHitPoint(Plane(), ray), TryFindInputColliders(ray));
}

std::vector<InputCollider*> InputTracker::TryFindInputColliders(const Ray& ray) const {
    // The buffer has a fixed size, so at most RaycastCount hits are looked at. Those without an
    // InputCollider are skipped.
    std::array<RaycastHit, Constants::RaycastCount> buffer;
    std::vector<InputCollider*> colliders;
    for (const RaycastHit& hit : _physics.Raycast(ray, buffer)) {
        if (auto* collider = hit.collider->Owner().Find<InputCollider>())
            colliders.push_back(collider);
    }
    return colliders;
}

Cube* InputTracker::GetNearestCube(Vector3 hitPoint, std::span<InputCollider* const> colliders) {
    const auto nearest = std::ranges::min_element(colliders, {}, [&](const InputCollider* collider) {
        return glm::distance(collider->GetCube().Owner().Position(), hitPoint);
    });
    // For an empty list min_element gives end, which must not be dereferenced.
    return nearest == colliders.end() ? nullptr : &(*nearest)->GetCube();
}

} // namespace Quorvane::ShapeSystem
