// Moves 2D bodies in the world's x-y plane, under gravity, among polygon colliders. It has nothing to do with the
// 3D physics.
#pragma once

#include "Engine/Core/Subscription.h"

#include <memory>
#include <vector>

class b2World;

namespace Quorvane {

class PolygonCollider2D;
class Rigidbody2D;
class Runtime;

class Physics2D {
public:
    static constexpr float Gravity = 9.81f; ///< Downwards.

    explicit Physics2D(Runtime& runtime);
    ~Physics2D();

private:
    friend class PolygonCollider2D;
    friend class Rigidbody2D;

    void Step();

    std::unique_ptr<b2World> _world;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<PolygonCollider2D*> _colliders;
    Subscription _stepping;
};

} // namespace Quorvane
