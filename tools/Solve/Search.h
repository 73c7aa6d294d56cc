#pragma once

#include "Solve/GridBoard.h"

namespace Quorvane::Solve {

/// A short list of drags that wins the level, though not always the shortest. None if there is no such list, or if
/// none turned up among the first `mostPositions` positions.
std::optional<std::vector<Drag>> FindSolution(const GameDesign::LevelFile& level, std::size_t mostPositions);

} // namespace Quorvane::Solve
