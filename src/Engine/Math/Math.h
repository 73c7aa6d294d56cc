// Vectors, rotations and scalar helpers.
//
// The world is left-handed: x points right, y up and z forward, away from the player. One unit is one board
// cell. Angles are degrees unless a name says radians. Screen points are pixels from the bottom left corner.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <concepts>
#include <limits>

namespace Quorvane {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Directions {
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
} // namespace Directions

inline constexpr Quaternion NoRotation{1, 0, 0, 0};
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Turns about z, then x, then y.
Quaternion FromEulerAngles(Vector3 degrees);
/// Each angle is at least 0 and below 360.
Vector3 ToEulerAngles(Quaternion rotation);
/// The rotation that turns Forward to `forward`, with its top as near to `up` as can be.
Quaternion LookRotation(Vector3 forward, Vector3 up = Directions::Up);

/// Whether two floats differ by no more than rounding.
bool Approximately(float a, float b);

constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// The direction of a vector, or zero for one too short (1e-5) to have any.
template <glm::length_t N>
glm::vec<N, float> NormalizedOrZero(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

/// Cuts off the fraction. Values out of range give the nearest limit and NaN gives 0.
template <std::integral To>
constexpr To SaturatingCast(double value) {
    using Limits = std::numeric_limits<To>;
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<To>(value);
}

} // namespace Quorvane
