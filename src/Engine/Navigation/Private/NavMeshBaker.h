// Turns boxes into walkable polygons.
#pragma once

#include "Engine/Navigation/NavMesh.h"

#include <DetourNavMesh.h>

#include <memory>
#include <span>

namespace Quorvane {

/// A mesh of one tile, or none when the agent fits nowhere.
std::unique_ptr<dtNavMesh> BakeNavMesh(std::span<const NavMeshSource> sources, const NavMeshSettings& settings);

} // namespace Quorvane
