/*
 * Turns the paths of a collider into Box2D triangles and keeps them in line with the scene.
 * Changes to the paths or the hierarchy only detach the shape; the next physics step calls
 * Refresh, which attaches it again. Attach chooses between the body of a Rigidbody2D and a static
 * body of the collider's own, and Detach has to undo whichever it was.
 */
#include "Engine/Physics2D/PolygonCollider2D.h"

#include "Engine/Core/Errors.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Physics2D/Triangulation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

#include <box2d/box2d.h>
#include <glm/ext/matrix_relational.hpp>

namespace Quorvane {
namespace {

// Box2D aborts on a polygon that it takes for a line, or that it cannot compute with.
bool IsUsable(const Triangle2D& triangle) {
    const auto& [a, b, c] = triangle;
    // The determinant is twice the area, so dividing by the longest side gives the least height.
    // Corners (0,0), (4,0) and (0,3) give 12 / 5 = 2.4. A clockwise triangle comes out negative
    // and is refused, and so is one with a NaN.
    const float longestSide = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    const float leastHeight = glm::determinant(glm::mat2(b - a, c - a)) / longestSide;
    return leastHeight > b2_linearSlop && glm::length(a) + longestSide < 1e4f;
}

b2PolygonShape ShapeOf(const Triangle2D& triangle) {
    const auto& [a, b, c] = triangle;
    const b2Vec2 corners[] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
    b2PolygonShape shape;
    shape.Set(corners, 3);
    return shape;
}

} // namespace

void PolygonCollider2D::SetPathCount(std::size_t count) {
    _paths.resize(count);
    Detach();
}

std::span<const Vector2> PolygonCollider2D::Path(std::size_t index) const {
    CheckIndex(index);
    return _paths[index];
}

void PolygonCollider2D::SetPath(std::size_t index, std::span<const Vector2> points) {
    CheckIndex(index);
    _paths[index] = std::vector(points.begin(), points.end());
    Detach();
}

void PolygonCollider2D::Describe(Fields& fields) {
    fields.Add("paths", _paths);
}

void PolygonCollider2D::Inject(Injector& injector) {
    injector.Fill(_physics);
}

void PolygonCollider2D::OnEnable() {
    _physics->_colliders.push_back(this);
}

void PolygonCollider2D::OnDisable() {
    Detach();
    std::erase(_physics->_colliders, this);
}

void PolygonCollider2D::CheckIndex(std::size_t index) const {
    if (index >= _paths.size())
        throw ArgumentError("The collider has no path of that index.", "index");
}

Matrix4 PolygonCollider2D::Placement() const {
    if (!_rigidbody)
        return Owner().LocalToWorld();
    // Undoes only the root's position and rotation. Box2D bodies have no scale, so the root's
    // scale has to stay in the shape.
    const SceneObject& root = _rigidbody->Owner();
    return glm::translate(glm::mat4_cast(glm::conjugate(root.Rotation())), -root.Position()) * Owner().LocalToWorld();
}

void PolygonCollider2D::Refresh() {
    // Compares with the placement at the last Attach, so slow drift adds up until it passes the
    // slop. A collider that merely rides along with its rigid body keeps its relative placement
    // and is not rebuilt.
    if (_body && glm::all(glm::equal(Placement(), _placement, b2_linearSlop)))
        return;
    Detach();
    Attach();
}

void PolygonCollider2D::Attach() {
    Rigidbody2D* nearest = Owner().FindInParent<Rigidbody2D>();
    // A Rigidbody2D has no body while it is disabled, and the collider then stands still.
    _rigidbody = nearest && nearest->_body ? nearest : nullptr;
    const b2BodyDef standing;
    _body = _rigidbody ? _rigidbody->_body : _physics->_world->CreateBody(&standing);
    // Placement reads _rigidbody, so that has to be set first.
    _placement = Placement();

    for (std::vector<Vector2> path : _paths) {
        // Points are placed before the cutting, so that a mirroring transform cannot leave
        // clockwise triangles.
        for (Vector2& point : path)
            point = _placement * Vector4(point, 0, 1);
        for (const Triangle2D& triangle : Triangulate(path)) {
            if (IsUsable(triangle)) {
                const b2PolygonShape shape = ShapeOf(triangle);
                _fixtures.push_back(_body->CreateFixture(&shape, 1));
            }
        }
    }
    if (_rigidbody)
        _rigidbody->UpdateMass();
}

// Does nothing when already detached, so it may be called at any time. On a shared body only this
// collider's fixtures go; a static body takes its fixtures with it.
void PolygonCollider2D::Detach() {
    if (_rigidbody) {
        for (b2Fixture* fixture : _fixtures)
            _body->DestroyFixture(fixture);
        _rigidbody->UpdateMass();
    } else if (_body) {
        _physics->_world->DestroyBody(_body);
    }
    _fixtures.clear();
    _rigidbody = nullptr;
    _body = nullptr;
}

} // namespace Quorvane
