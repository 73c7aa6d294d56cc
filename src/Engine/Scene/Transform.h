// Where a scene object is: its place relative to its parent, and from that its place in the world.
#pragma once

#include "Engine/Math/Math.h"

namespace Quorvane {

class Transform {
public:
    Vector3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEulerAngles(_rotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEulerAngles(degrees)); }
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
    /// The product of the scales from the root down. It is exact unless a turned child is scaled unevenly.
    Vector3 WorldScale() const;

    Vector3 Forward() const { return Rotation() * Directions::Forward; }
    Vector3 Up() const { return Rotation() * Directions::Up; }
    Vector3 Right() const { return Rotation() * Directions::Right; }

    /// Worked out when it is asked for, and kept until this object or one above it moves.
    const Matrix4& LocalToWorld() const;
    /// An axis that is scaled to nothing maps to 0.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal() * Vector4(world, 1); }

protected:
    virtual ~Transform() = default;

    /// With `keepWorldPlace` the local values change so that nothing moves.
    void SetParentTransform(const Transform* parent, bool keepWorldPlace);
    void Invalidate();
    /// Called when the kept world matrix goes stale.
    virtual void OnInvalidated() = 0;

private:
    const Transform* _parentTransform = nullptr;
    Vector3 _position{0};
    Quaternion _rotation = NoRotation;
    Vector3 _scale{1};
    mutable Matrix4 _localToWorld{1};
    mutable bool _stale = true; // When set, it is set all the way down.
};

} // namespace Quorvane
