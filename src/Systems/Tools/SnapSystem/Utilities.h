// The board's four directions and its grid, for tools that lay out levels.
#pragma once

#include "Engine/Math/Math.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Quorvane {
class SceneObject;
}

namespace Quorvane::SnapSystem {

/// As the player sees the board: Up is the world's forward.
enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

namespace Utilities {

/// Clockwise.
constexpr std::array<Direction, 4> AllDirection() {
    return {Direction::Up, Direction::Right, Direction::Down, Direction::Left};
}

/// These two throw ArgumentError for a number that is no direction.
Direction ToOpposite(Direction origin);
Vector3 ToVector3(Direction origin);
/// The nearest one. Ties go by z, and the zero vector is Down.
Direction ToDirection(Vector3 vector);
/// The one that the object faces to within five degrees, or else Up.
Direction ToDirection(const SceneObject& transform);

/// To the nearest multiple of `scale` from `offset`, halves to the even one. A scale of 0 changes nothing.
float RoundToNearest(float value, float scale, float offset);
Vector3 RoundToNearest(Vector3 value, float scale, float offset);
Vector3 RoundToNearestXZ(Vector3 value, float scale, float offset);
Vector3 RoundToNearestY(Vector3 value, float scale, float offset);

constexpr float InQuad(float t) {
    return t * t;
}

/// At any depth. An object is not its own child.
bool HasMyChild(const SceneObject& parent, const SceneObject* suspectObject);

bool AnyContains(const auto& list1, const auto& list2) {
    return std::ranges::find_first_of(list2, list1) != std::end(list2);
}

template <class T>
std::vector<T> Flatten(const std::vector<std::vector<T>>& parentList) {
    std::vector<T> flat;
    for (const std::vector<T>& inner : parentList)
        flat.insert(flat.end(), inner.begin(), inner.end());
    return flat;
}

} // namespace Utilities
} // namespace Quorvane::SnapSystem
