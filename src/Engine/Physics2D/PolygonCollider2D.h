// A solid 2D shape made of closed paths in its object's x-y plane. A path may be concave and wind either way.
// The shape is a part of the nearest Rigidbody2D on or above the object; without one it stands still.
#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

#include <span>
#include <vector>

class b2Body;
class b2Fixture;

namespace Quorvane {

class Physics2D;
class Rigidbody2D;

class PolygonCollider2D final : public Component {
public:
    std::size_t PathCount() const { return _paths.size(); }
    /// New paths are empty.
    void SetPathCount(std::size_t count);
    /// These throw ArgumentError for an index that is not below PathCount.
    std::span<const Vector2> Path(std::size_t index) const;
    void SetPath(std::size_t index, std::span<const Vector2> points);

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    friend class Physics2D;
    friend class Rigidbody2D;

    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override { Detach(); }

    void CheckIndex(std::size_t index) const;
    /// From the paths' space to that of the body, or of the world.
    Matrix4 Placement() const;
    void Refresh();
    void Attach();
    void Detach();

    std::vector<std::vector<Vector2>> _paths;

    Handle<Physics2D> _physics;
    Rigidbody2D* _rigidbody = nullptr;
    b2Body* _body = nullptr; ///< While attached: the rigid body's, or else a static one of its own.
    std::vector<b2Fixture*> _fixtures;
    Matrix4 _placement{1};
};

} // namespace Quorvane
