// Indexed triangles, as a value. A triangle faces the side from which its corners run clockwise.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"

#include <cstdint>
#include <vector>

namespace Quorvane {

struct MeshData {
    std::vector<Vector3> positions;
    /// Each of these three is empty, or has one entry for each position.
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    /// Three to a triangle.
    std::vector<std::uint32_t> indices;
};

} // namespace Quorvane
