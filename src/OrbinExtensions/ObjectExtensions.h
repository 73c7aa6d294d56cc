// Objects and the components on them.
#pragma once

#include "Engine/Math/Geometry.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Quorvane {
class PolygonCollider2D;
class Rigidbody2D;
class Sprite;
} // namespace Quorvane

namespace Quorvane::Extensions {

namespace ObjectExtensions {
template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* existing = object.Find<T>();
    return existing ? *existing : object.Add<T>();
}

/// The copy has the source's exact type and its described fields.
template <class T>
T& CopyComponent(SceneObject& destination, const T& source) {
    return static_cast<T&>(destination.AddCopyOf(source));
}

/// Around the renderers on the object and its active children; an empty box at the origin when there are none.
Bounds GetBounds(const SceneObject& object);
/// The same around the enabled ones.
Bounds GetVisibleBounds(const SceneObject& object);
/// Scales evenly until what is visible just fits the size of the box. With nothing visible, nothing changes.
void ScaleToBounds(SceneObject& object, const Bounds& targetBounds);
bool IsTemplate(const SceneObject& object);
} // namespace ObjectExtensions

namespace PolygonCollider2DExtensions {
void UpdatePhysicsShape(PolygonCollider2D& col, const Sprite& sprite);
}

namespace Rigidbody2DExtensions {
/// Pushes away from the explosion, less and less up to its radius.
void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vector3 explosionPosition, float explosionRadius);
/// Also pushes up, however far away the body is.
void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vector3 explosionPosition, float explosionRadius,
                       float upliftModifier);
} // namespace Rigidbody2DExtensions

namespace AnimatorExtensions {
/// The engine animates with tweens and has no animator of its own. This takes any whose Parameters() have a name.
bool HasParameter(const auto& animator, std::string_view paramName) {
    return std::ranges::any_of(animator.Parameters(),
                               [&](const auto& parameter) { return parameter.name == paramName; });
}
} // namespace AnimatorExtensions

} // namespace Quorvane::Extensions
