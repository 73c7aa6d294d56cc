/*
 * Combines local position, rotation and scale up the chain of parents into world values. Setters
 * that take world values convert them to the parent's space and go through the local setters,
 * which invalidate only on a real change. LocalToWorld rebuilds its kept matrix on demand, parents
 * first, while WorldToLocal is worked out at each call.
 */
#include "Engine/Scene/Transform.h"

#include <cmath>
#include <utility>

namespace Quorvane {
namespace {

Vector3 Reciprocal(Vector3 scale) {
    const auto of = [](float value) { return std::abs(value) > 1e-12f ? 1 / value : 0; };
    return {of(scale.x), of(scale.y), of(scale.z)};
}

} // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(_position, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_rotation, rotation) != rotation)
        Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_scale, scale) != scale)
        Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parentTransform ? _parentTransform->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return _parentTransform ? _parentTransform->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // The conjugate undoes the parent's rotation only while that is a unit quaternion.
    SetLocalRotation(_parentTransform ? glm::conjugate(_parentTransform->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
    return _parentTransform ? _parentTransform->WorldScale() * _scale : _scale;
}

const Matrix4& Transform::LocalToWorld() const {
    if (_stale) {
        Matrix4 local = glm::mat4_cast(_rotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= _scale[axis];
        local[3] = Vector4(_position, 1);
        _localToWorld = _parentTransform ? _parentTransform->LocalToWorld() * local : local;
        _stale = false;
    }
    return _localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    const Matrix4 unscale = glm::scale(Matrix4(1), Reciprocal(_scale));
    // Undoes LocalToWorld in reverse. glm::translate multiplies on the right, so a point is moved
    // back first, then turned back, then unscaled.
    const Matrix4 parentToLocal = glm::translate(unscale * glm::mat4_cast(glm::conjugate(_rotation)), -_position);
    return _parentTransform ? parentToLocal * _parentTransform->WorldToLocal() : parentToLocal;
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPlace) {
    if (keepWorldPlace) {
        // All three depend on the old parent, so they are read before it is replaced.
        const Vector3 position = Position();
        const Quaternion rotation = Rotation();
        const Vector3 scale = WorldScale();
        _parentTransform = parent;
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
        SetLocalScale(parent ? scale * Reciprocal(parent->WorldScale()) : scale);
    }
    _parentTransform = parent;
    // Needed even after the setters: equal local values under a new parent would not have
    // invalidated anything.
    Invalidate();
}

void Transform::Invalidate() {
    // If this was stale already, so is everything below it, and there is nobody left to tell.
    if (!std::exchange(_stale, true))
        OnInvalidated();
}

} // namespace Quorvane
