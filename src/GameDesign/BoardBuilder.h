#pragma once

#include "Engine/Scene/SceneObject.h"
#include "GameDesign/BoardTheme.h"
#include "GameDesign/LevelFile.h"

namespace Quorvane::GameDesign {

/// The dormant object tree of a level. Its purses are named "Purse 0", "Purse 1" and so on, and its gates likewise.
std::unique_ptr<SceneObject> BuildBoard(const LevelFile& level, const BoardTheme& theme);

} // namespace Quorvane::GameDesign
