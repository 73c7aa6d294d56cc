#include "Engine/Math/Math.h"

#include <algorithm>
#include <cmath>

namespace Quorvane {
namespace {

float WrapAngle(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero must not read as a full turn.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Quaternion FromEulerAngles(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Directions::Up) * glm::angleAxis(radians.x, Directions::Right) *
           glm::angleAxis(radians.z, Directions::Forward);
}

Vector3 ToEulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrapAngle(std::atan2(-axes[2].y, level));
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    if (level < 1e-4f)
        return {pitch, WrapAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapAngle(std::atan2(axes[2].x, axes[2].z)), WrapAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = NormalizedOrZero(forward);
    if (z == Vector3(0))
        return NoRotation;
    Vector3 x = NormalizedOrZero(glm::cross(up, z));
    if (x == Vector3(0))
        x = glm::normalize(glm::cross(std::abs(z.z) < 0.9f ? Directions::Forward : Directions::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

} // namespace Quorvane
