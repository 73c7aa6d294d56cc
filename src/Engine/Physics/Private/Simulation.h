// The collision world on Bullet, knowing nothing of scenes.
//
// Every collider is a block, which stands where it is put and is what rays hit. A body exists only while something
// is being simulated. It is made of blocks and collides in their stead, so a board at rest has nothing to step.
#pragma once

#include "Engine/Physics/OrientedBox.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <vector>

namespace Quorvane {

class BoxCollider;

struct BlockDescription {
    OrientedBox box;
    float rounding = 0;
    int layer = 0;
    bool solid = true;
    BoxCollider* collider = nullptr;
};

/// Outlives its blocks and bodies.
class Simulation {
public:
    class RayVisitor : btBroadphaseRayCallback {
    public:
        virtual void Visit(const BlockDescription& block) = 0;

    private:
        friend Simulation;
        bool process(const btBroadphaseProxy* proxy) final;
    };

    Simulation();

    /// Holds for the bodies made from now on.
    void SetLayersCollide(int first, int second, bool collide);
    void Step(float seconds);
    /// Visits at least every block that the ray meets.
    void Trace(const Ray& ray, float length, RayVisitor& visitor);

private:
    friend class SimulatedBlock;
    friend class SimulatedBody;

    /// Keeps blocks from being paired with each other, and with a body unless they stand in its way.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    /// Applies the layers shape by shape, since those of one body may differ.
    struct Dispatcher final : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* first,
                                            const btCollisionObjectWrapper* second, btPersistentManifold* manifold,
                                            ebtDispatcherQueryType query) override;

        std::array<std::bitset<32>, 32> passThrough;
    };

    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher{&_configuration};
    PairFilter _filter;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

class SimulatedBlock {
public:
    SimulatedBlock(Simulation& simulation, const BlockDescription& description);
    SimulatedBlock(const SimulatedBlock&) = delete;
    SimulatedBlock& operator=(const SimulatedBlock&) = delete;
    ~SimulatedBlock();

    const BlockDescription& Description() const { return _description; }
    void Update(const BlockDescription& description);

private:
    void Place();

    Simulation& _simulation;
    BlockDescription _description;
    btBoxShape _shape;
    btCollisionObject _object;
};

/// Slides without friction and never turns.
class SimulatedBody {
public:
    /// `parts` are placed relative to `position`. `freeAxes` is 1 for each axis that the body can move along, else 0.
    SimulatedBody(Simulation& simulation, Vector3 position, std::span<const BlockDescription> parts, float mass,
                  Vector3 freeAxes);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    /// Whether it was made of these parts, but for rounding errors.
    bool IsMadeOf(std::span<const BlockDescription> parts) const;
    Vector3 Position() const;
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);

private:
    Simulation& _simulation;
    std::vector<BlockDescription> _parts;
    std::vector<std::unique_ptr<btConvexHullShape>> _hulls;
    btCompoundShape _shape;
    btRigidBody _body;
};

} // namespace Quorvane
