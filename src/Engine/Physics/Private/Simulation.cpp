#include "Engine/Physics/Private/Simulation.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btEmptyCollisionAlgorithm.h>

#include <algorithm>

namespace Quorvane {
namespace {

// Bullet finds a contact only once shapes overlap, so this is also the deepest that a body dips into a wall.
constexpr float MaxTravelPerSubstep = 0.1f;
constexpr int MinSubsteps = 4;
constexpr int MaxSubsteps = 64;
// Bullet's contacts are exact while only the margins of two shapes overlap.
constexpr float LeastMargin = 0.02f;

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

/// The description of the block behind a proxy; none for a body.
const BlockDescription* BlockOf(const btBroadphaseProxy* proxy) {
    return static_cast<BlockDescription*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

// A hull with a margin, because Bullet ignores the margins when two box shapes meet.
std::unique_ptr<btConvexHullShape> RoundedShape(const BlockDescription& part) {
    const Vector3 extents = part.box.extents;
    const float radius = std::min({std::max(part.rounding, LeastMargin), extents.x, extents.y, extents.z});
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(radius);
    for (const Vector3 corner : Bounds{Vector3(0), extents - radius}.Corners())
        hull->addPoint(ToBullet(corner));
    hull->setUserIndex(part.layer);
    return hull;
}

// Setting up pools of the default size takes longer than loading a level. They spill over to the heap when full.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

} // namespace

Simulation::Simulation() : _configuration(SmallPools()) {
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
    // Pairs are sought when a step needs them, not for each of the thousands of blocks as a level loads.
    _broadphase.m_deferedcollide = true;
    _world.setGravity({0, 0, 0});
    _world.setForceUpdateAllAabbs(false);
    // Overlaps are undone firmly, and by moving the body rather than by speeding it up, which would bounce.
    btContactSolverInfo& solver = _world.getSolverInfo();
    solver.m_splitImpulsePenetrationThreshold = 0;
    solver.m_erp2 = 0.8f;
}

void Simulation::SetLayersCollide(int first, int second, bool collide) {
    _dispatcher.passThrough[first][second] = !collide;
    _dispatcher.passThrough[second][first] = !collide;
}

void Simulation::Step(float seconds) {
    float fastest = 0;
    const auto& bodies = _world.getNonStaticRigidBodies();
    for (int index = 0; index < bodies.size(); ++index)
        fastest = std::max(fastest, bodies[index]->getLinearVelocity().length());

    const int substeps =
        std::clamp(SaturatingCast<int>(std::ceil(fastest * seconds / MaxTravelPerSubstep)), MinSubsteps, MaxSubsteps);
    for (int substep = 0; substep < substeps; ++substep)
        _world.stepSimulation(seconds / static_cast<float>(substeps), 0);
}

void Simulation::Trace(const Ray& ray, float length, RayVisitor& visitor) {
    for (int axis = 0; axis < 3; ++axis) {
        const float inverse = std::clamp(1 / ray.direction[axis], -BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        visitor.m_rayDirectionInverse[axis] = inverse;
        visitor.m_signs[axis] = inverse < 0;
    }
    // The slack keeps the blocks that the ray only just reaches or grazes.
    constexpr float Slack = 0.001f;
    visitor.m_lambda_max = std::min(length + Slack, BT_LARGE_FLOAT);
    _broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.PointAt(visitor.m_lambda_max)), visitor,
                        ToBullet(Vector3(-Slack)), ToBullet(Vector3(Slack)));
}

bool Simulation::RayVisitor::process(const btBroadphaseProxy* proxy) {
    if (const BlockDescription* block = BlockOf(proxy))
        Visit(*block);
    return true;
}

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const BlockDescription* firstBlock = BlockOf(first);
    const BlockDescription* secondBlock = BlockOf(second);
    if (firstBlock && secondBlock)
        return false;
    const BlockDescription* block = firstBlock ? firstBlock : secondBlock;
    return !block || block->solid;
}

btCollisionAlgorithm* Simulation::Dispatcher::findAlgorithm(const btCollisionObjectWrapper* first,
                                                            const btCollisionObjectWrapper* second,
                                                            btPersistentManifold* manifold,
                                                            ebtDispatcherQueryType query) {
    const btCollisionShape& a = *first->getCollisionShape();
    const btCollisionShape& b = *second->getCollisionShape();
    if (a.isCompound() || b.isCompound() || !passThrough[a.getUserIndex()][b.getUserIndex()])
        return btCollisionDispatcher::findAlgorithm(first, second, manifold, query);
    btCollisionAlgorithmConstructionInfo info(this, 0);
    return btEmptyAlgorithm::CreateFunc().CreateCollisionAlgorithm(info, first, second);
}

SimulatedBlock::SimulatedBlock(Simulation& simulation, const BlockDescription& description)
    : _simulation(simulation), _description(description), _shape(ToBullet(description.box.extents)) {
    _object.setUserPointer(&_description);
    _object.setCollisionShape(&_shape);
    _object.setFriction(0);
    _object.setActivationState(ISLAND_SLEEPING);
    Place();
    _simulation._world.addCollisionObject(&_object);
}

SimulatedBlock::~SimulatedBlock() {
    _simulation._world.removeCollisionObject(&_object);
}

void SimulatedBlock::Update(const BlockDescription& description) {
    // Pairs that Bullet has found already would outlast a change in what the block collides with.
    const bool refilter = description.solid != _description.solid || description.layer != _description.layer;
    _description = description;
    Place();
    if (refilter)
        _simulation._world.refreshBroadphaseProxy(&_object);
    else
        _simulation._world.updateSingleAabb(&_object);
}

void SimulatedBlock::Place() {
    _shape = btBoxShape(ToBullet(_description.box.extents));
    _shape.setUserIndex(_description.layer);
    _object.setWorldTransform(ToBullet(_description.box.center, _description.box.rotation));
}

SimulatedBody::SimulatedBody(Simulation& simulation, Vector3 position, std::span<const BlockDescription> parts,
                             float mass, Vector3 freeAxes)
    : _simulation(simulation), _parts(parts.begin(), parts.end()), _body(mass, nullptr, &_shape) {
    for (const BlockDescription& part : parts) {
        _hulls.push_back(RoundedShape(part));
        _shape.addChildShape(ToBullet(part.box.center, part.box.rotation), _hulls.back().get());
    }
    _body.setCenterOfMassTransform(ToBullet(position, NoRotation));
    _body.setLinearFactor(ToBullet(freeAxes));
    _body.setAngularFactor(0);
    _body.setFriction(0);
    _body.setActivationState(DISABLE_DEACTIVATION);
    _simulation._world.addRigidBody(&_body);
}

SimulatedBody::~SimulatedBody() {
    _simulation._world.removeRigidBody(&_body);
}

bool SimulatedBody::IsMadeOf(std::span<const BlockDescription> parts) const {
    return std::ranges::equal(_parts, parts, [](const BlockDescription& a, const BlockDescription& b) {
        return glm::distance(a.box.center, b.box.center) < 0.001f && a.box.rotation == b.box.rotation &&
               a.box.extents == b.box.extents && a.rounding == b.rounding && a.layer == b.layer;
    });
}

Vector3 SimulatedBody::Position() const {
    return FromBullet(_body.getCenterOfMassPosition());
}

Vector3 SimulatedBody::Velocity() const {
    return FromBullet(_body.getLinearVelocity());
}

void SimulatedBody::SetVelocity(Vector3 velocity) {
    _body.setLinearVelocity(ToBullet(velocity));
}

} // namespace Quorvane
