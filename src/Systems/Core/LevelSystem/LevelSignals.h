// The steps of a level. Each is fired after the level's own hook has finished, unless it says otherwise.
#pragma once

#include "ApplicationContext/Contracts/ILevel.h"
#include "Engine/Core/Handle.h"

namespace Quorvane::LevelSystem {

/// Before the load hook.
struct PreLoadLevelSignal {
    Handle<ILevel> level;
};

struct LoadLevelSignal {
    Handle<ILevel> level;
};

struct StartLevelSignal {
    Handle<ILevel> level;
};

/// The saved progress has not advanced yet: the level number is still that of the level which has ended.
struct CompleteLevelSignal {
    Handle<ILevel> level;
    CompleteType completeType = CompleteType::None;
};

struct ReviveSignal {};

} // namespace Quorvane::LevelSystem
