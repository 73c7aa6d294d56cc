#pragma once

#include "Engine/Core/Subscription.h"
#include "Engine/Math/Geometry.h"

#include <span>

namespace Quorvane {

class ICameraService;
class Input;
class Physics;
struct Finger;

namespace ShapeSystem {

class Cube;
class InputCollider;

/// Hands a finger that lands on the board to the cube under it.
class InputTracker {
public:
    InputTracker(const Input& input, Physics& physics, const ICameraService& cameraService)
        : _input(input), _physics(physics), _cameraService(cameraService) {}

    bool IsEnabled() const { return static_cast<bool>(_listening); }
    void Enable();
    void Disable() { _listening.Reset(); }

    void OnFingerDown(const Finger& finger) const;
    /// Null when the finger is over none.
    Cube* TryFindNearestCube(const Finger& finger) const;
    std::vector<InputCollider*> TryFindInputColliders(const Ray& ray) const;
    /// Of equally near ones, the first. Null for an empty list.
    static Cube* GetNearestCube(Vector3 hitPoint, std::span<InputCollider* const> colliders);

private:
    const Input& _input;
    Physics& _physics;
    const ICameraService& _cameraService;
    Subscription _listening;
};

} // namespace ShapeSystem

} // namespace Quorvane
