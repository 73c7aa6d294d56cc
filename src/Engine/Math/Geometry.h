// Plain shapes, as values.
#pragma once

#include "Engine/Math/Math.h"

#include <array>
#include <optional>

namespace Quorvane {

struct Ray {
    Vector3 origin{0};
    Vector3 direction = Directions::Forward; ///< Of length one.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = Directions::Up;
    float distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side that the normal points to.
    float DistanceTo(Vector3 point) const { return glm::dot(normal, point) + distance; }
    /// How far along the ray the plane lies; nothing when it is parallel or not ahead.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0}; ///< Half the size.

    static Bounds Between(Vector3 min, Vector3 max);

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    /// The low corner first; z changes fastest and x slowest.
    std::array<Vector3, 8> Corners() const;
    /// The smallest axis-aligned box around the transformed one.
    Bounds Transformed(const Matrix4& matrix) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    bool operator==(const Bounds&) const = default;
};

/// (x, y) is the bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    /// The left and bottom edges are inside, the right and top edges are not.
    bool Contains(Vector2 point) const;

    bool operator==(const Rect&) const = default;
};

struct Pose {
    Vector3 position{0};
    Quaternion rotation = NoRotation;
};

} // namespace Quorvane
