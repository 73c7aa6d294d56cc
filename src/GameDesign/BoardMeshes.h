// The meshes that follow the shapes of a level. All stand on y = 0, with each cell centred on its coordinates.
#pragma once

#include "Engine/Assets/Asset.h"
#include "GameDesign/LevelFile.h"

namespace Quorvane {

class Mesh;

namespace GameDesign::BoardMeshes {

/// A plump tray with a rim and a dark lining.
AssetRef<Mesh> Purse(std::span<const Cell> cells);
/// `origin` is the point that it grows from when it is scaled.
AssetRef<Mesh> Lid(std::span<const Cell> cells, Vector3 origin);
AssetRef<Mesh> Shade(std::span<const Cell> cells);

// Walls and gates fill only the half of their cells that is towards the floor, which leaves more of the screen to it.
AssetRef<Mesh> Frame(const LevelFile& level);
/// The slab below the floor and the frame.
AssetRef<Mesh> Base(const LevelFile& level);
/// `cells` are in the gate's own space, where purses leave towards positive z.
AssetRef<Mesh> Gate(std::span<const Cell> cells);

} // namespace GameDesign::BoardMeshes

} // namespace Quorvane
