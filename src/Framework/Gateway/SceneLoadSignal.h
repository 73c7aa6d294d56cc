// Fired by the loading scene once the game scene has loaded, which lets start-up run its post-load phase.
#pragma once

#include <string>

namespace Quorvane::Framework {

enum class LoadingStatus { LoadStart = 0, LoadComplete = 1 };

struct SceneLoadSignal {
    std::string SceneName;
    LoadingStatus Status = LoadingStatus::LoadStart;
};

} // namespace Quorvane::Framework
