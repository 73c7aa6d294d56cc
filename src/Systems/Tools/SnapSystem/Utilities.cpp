/*
 * Converts between the four grid directions, vectors on the XZ plane and an object's turn about Y,
 * and rounds positions to a grid. Up and Down lie along Z here, not Y.
 */
#include "Systems/Tools/SnapSystem/Utilities.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/SceneObject.h"

#include <cmath>

namespace Quorvane::SnapSystem::Utilities {

Direction ToOpposite(Direction origin) {
    return ToDirection(-ToVector3(origin));
}

Vector3 ToVector3(Direction origin) {
    switch (origin) {
    case Direction::Up: return Directions::Forward;
    case Direction::Down: return Directions::Back;
    case Direction::Left: return Directions::Left;
    case Direction::Right: return Directions::Right;
    }
    // Reached only by a value cast from outside the enum.
    throw ArgumentError("That is no direction.", "origin");
}

// The larger of x and z decides, and a tie goes to z. A zero vector gives Down.
Direction ToDirection(Vector3 vector) {
    const Vector3 unit = NormalizedOrZero(vector);
    if (std::abs(unit.x) > std::abs(unit.z))
        return unit.x > 0 ? Direction::Right : Direction::Left;
    return unit.z > 0 ? Direction::Up : Direction::Down;
}

// Takes 90 degrees off the angle for each direction in the list until at most 5 remain either way.
// An angle of 92 leaves 2 at the second entry; one that never fits gives Up.
Direction ToDirection(const SceneObject& transform) {
    constexpr float Tolerance = 5;
    float offset = transform.EulerAngles().y;
    for (const Direction direction : AllDirection()) {
        if (std::abs(offset) <= Tolerance)
            return direction;
        offset -= 90;
    }
    return Direction::Up;
}

float RoundToNearest(float value, float scale, float offset) {
    // For 7.3 with scale 2 and offset 1: 6.3 / 2 = 3.15, rounded to 3, gives 3 * 2 + 1 = 7. Scale
    // 0 returns the value unchanged and avoids dividing by zero. In the default rounding mode,
    // halves go to the even step.
    return scale == 0 ? value : std::nearbyint((value - offset) / scale) * scale + offset;
}

Vector3 RoundToNearest(Vector3 value, float scale, float offset) {
    return RoundToNearestY(RoundToNearestXZ(value, scale, offset), scale, offset);
}

Vector3 RoundToNearestXZ(Vector3 value, float scale, float offset) {
    return {RoundToNearest(value.x, scale, offset), value.y, RoundToNearest(value.z, scale, offset)};
}

Vector3 RoundToNearestY(Vector3 value, float scale, float offset) {
    return {value.x, RoundToNearest(value.y, scale, offset), value.z};
}

// A null suspect gives false.
bool HasMyChild(const SceneObject& parent, const SceneObject* suspectObject) {
    return suspectObject && suspectObject->IsBelow(parent);
}

} // namespace Quorvane::SnapSystem::Utilities
