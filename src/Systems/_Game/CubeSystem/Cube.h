// The unit cubes of a purse, from whose centres the board is probed with rays.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Systems/Tools/SmartClass/SmartComponent.h"
#include "Systems/_Commons/Constants.h"

#include <functional>

namespace Quorvane {

class Physics;
struct Finger;

namespace ShapeSystem {

class Cube;
class Gate;
class Shape;

class CubeSO final : public Asset {
public:
    /// The hits that one ray can report. The way out may pass a whole row of the purse's own cubes.
    int raycastNonAllocSize = 72;
    /// How far neighbours and gates are looked for, in cells.
    int nearbyRaycastDistance = 1;

    void Describe(Fields& fields) override;
};

// Each of these three marks the object of one of a cube's colliders.

/// The one that other cubes' rays hit.
class CubeCollider final : public SmartComponent, public IObstacle {
public:
    Shape& GetShape() const;
};

/// The one that fingers hit. With it switched off, the purse cannot be picked up.
class InputCollider final : public SmartComponent {
public:
    Cube& GetCube() const;
};

/// The solid one.
class MovementCollider final : public SmartComponent {};

class Cube final : public SmartComponent {
public:
    AssetRef<CubeSO> cubeSO;

    Shape& GetShape() const;
    IObstacle& Obstacle() const { return *FindInChildren<IObstacle>(); }

    void FingerDown(const Finger& finger) const;
    /// The other purses and the gates beside this cube, each once, as they are first found.
    std::vector<Shape*> TryFindShapes() const;
    std::vector<Gate*> TryFindGates() const;
    /// Whether nothing lies that way, however far, but this gate and the purse's own cubes.
    bool CanPassThroughGate(const Gate& gate, Vector3 direction) const;

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    std::vector<SceneObject*> ObjectsAlong(Vector3 direction, float distance) const;
    std::vector<SceneObject*> ObjectsNearby() const;

    Handle<Physics> _physics;
};

/// Asks all the cubes below it, in their order.
class CubeHandler final : public SmartComponent {
public:
    const List<Cube>& Cubes() const { return FindAllInChildren<Cube>(); }

    std::vector<Shape*> TryFindShapes(const std::function<bool(const Shape&)>& condition = {}) const;
    std::vector<Gate*> TryFindGates(const std::function<bool(const Gate&)>& condition = {}) const;
    bool CanAllCubesPassThroughGate(const Gate& gate, Vector3 direction) const;
    std::vector<IObstacle*> GetSelfObstacles() const;
    /// From now on the rays of other purses pass through this one.
    void StopObstructing();
};

} // namespace ShapeSystem

} // namespace Quorvane
