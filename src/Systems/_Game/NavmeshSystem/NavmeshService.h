#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"
#include "Engine/Tasks/Task.h"
#include "Systems/_Commons/PrefixedLogger.h"

namespace Quorvane {

namespace GameDesign {
class LevelParent;
}

namespace ShapeSystem {

using NavmeshServiceLogger = PrefixedLogger<"[NavmeshService] ">;

class NavmeshServiceSettings final : public Asset {};

class NavmeshService final : public Object {
public:
    /// Builds the board's navigation mesh in the next frame, so that loading and building do not share one.
    Task<> BuildNavmeshAsync(Handle<GameDesign::LevelParent> board);
};

} // namespace ShapeSystem

} // namespace Quorvane
