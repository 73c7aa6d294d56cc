/*
 * Measures scene objects by the boxes of their renderers, scales them to fit a given box, copies
 * sprite outlines into polygon colliders and pushes bodies away from explosions. Both measurements
 * end in one shared helper and differ only in which renderers they pass to it. Scaling works from
 * the visible measurement, so disabled renderers have no say in the factor.
 */
#include "OrbinExtensions/ObjectExtensions.h"

#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"
#include "OrbinExtensions/TransformExtensions.h"

namespace Quorvane::Extensions {
namespace {

Bounds BoundsOf(const std::vector<Renderer*>& renderers) {
    // Starting from the first renderer's box keeps the world origin out of the result, which a
    // default box would pull in.
    Bounds bounds = renderers.empty() ? Bounds() : renderers.front()->WorldBounds();
    for (const Renderer* renderer : renderers)
        bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

} // namespace

Bounds ObjectExtensions::GetBounds(const SceneObject& object) {
    return BoundsOf(object.FindAllInChildren<Renderer>());
}

Bounds ObjectExtensions::GetVisibleBounds(const SceneObject& object) {
    std::vector<Renderer*> renderers = object.FindAllInChildren<Renderer>();
    std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->IsEnabled(); });
    return BoundsOf(renderers);
}

void ObjectExtensions::ScaleToBounds(SceneObject& object, const Bounds& targetBounds) {
    const Vector3 size = GetVisibleBounds(object).Size();
    // The smallest ratio wins, so no axis outgrows the target. A size of 2 x 4 x 0 in a box of 10
    // x 10 x 10 gives 5 and 2.5, so the factor is 2.5. A flat axis is skipped, as it would divide
    // by zero.
    float factor = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (size[axis] > 0)
            factor = std::min(factor, targetBounds.Size()[axis] / size[axis]);
    }
    if (factor < Infinity)
        object.SetLocalScale(object.LocalScale() * factor);
}

bool ObjectExtensions::IsTemplate(const SceneObject& object) {
    return TransformExtensions::IsTemplate(object);
}

void PolygonCollider2DExtensions::UpdatePhysicsShape(PolygonCollider2D& col, const Sprite& sprite) {
    // The count comes first, because the loop runs up to the collider's own path count.
    col.SetPathCount(sprite.PhysicsShapes().size());
    for (std::size_t i = 0; i < col.PathCount(); ++i)
        col.SetPath(i, sprite.PhysicsShapes()[i]);
}

void Rigidbody2DExtensions::AddExplosionForce(Rigidbody2D& body, float explosionForce, Vector3 explosionPosition,
                                              float explosionRadius) {
    const Vector3 away = body.Owner().Position() - explosionPosition;
    // The push fades in a straight line: at distance 3 of a radius of 4 a quarter of the force is
    // left, and from the radius outwards there is none.
    if (const float wearoff = 1 - glm::length(away) / explosionRadius; wearoff > 0)
        body.AddForce(Vector2(NormalizedOrZero(away)) * explosionForce * wearoff);
}

void Rigidbody2DExtensions::AddExplosionForce(Rigidbody2D& body, float explosionForce, Vector3 explosionPosition,
                                              float explosionRadius, float upliftModifier) {
    AddExplosionForce(body, explosionForce, explosionPosition, explosionRadius);
    body.AddForce({0, explosionForce * (1 - upliftModifier / explosionRadius)});
}

} // namespace Quorvane::Extensions
