// The driver of start-up: it runs every participant through the three phases, and reports how far it has got.
#pragma once

#include "Engine/Core/Observable.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Framework {

enum class InitializationPhase { PreLoad = 0, Load = 1, PostLoad = 2 };

/// "PreLoad", "Load" or "PostLoad", as the analytics name them. Throws ArgumentError for any other value.
std::string_view PhaseName(InitializationPhase phase);

/// One named step and its participant, which is always there.
struct LoadingStep {
    std::string name;
    IOrbinFrameworkInitializable* initializable = nullptr;
};

class ILoadingStepProvider {
public:
    virtual ~ILoadingStepProvider() = default;
    /// The named steps in their fixed order, then the external and the add-on participants. A new list each call.
    virtual std::vector<LoadingStep> GetLoadingSteps() = 0;
};

class IOrbinFrameworkInitializer {
public:
    virtual ~IOrbinFrameworkInitializer() = default;

    /// True after the load phase, and again after each post-load phase; false after OnDispose.
    virtual bool IsReady() const = 0;
    /// From 0 to 1 over the pre-load and load phases of each start-up, never falling meanwhile; readers clamp it.
    virtual const Observable<float>& Progress() const = 0;
    /// The loading message to show. Empty until the first one.
    virtual const Observable<std::optional<std::string>>& CurrentLoadingInfo() const = 0;
    /// Completes after the load phase. The post-load phase follows the game scene's SceneLoadSignal.
    virtual Task<> Init() = 0;
    /// Cancels a start-up under way, so that Init may run again.
    virtual void OnDispose() = 0;
};

} // namespace Quorvane::Framework
