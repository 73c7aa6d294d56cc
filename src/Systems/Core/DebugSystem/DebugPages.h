// The pages of the debug panel: the level, the game, the log and crashes, and the framework's own options.
#pragma once

#include "Systems/Core/DebugSystem/DebugPage.h"

#include <functional>

namespace Quorvane {
class Container;
class ILevelService;
class Time;

namespace CurrencySystem {
class CurrencyData;
}
namespace Framework {
class IOptimizationServiceProvider;
class IOrbinFrameworkGateway;
class OrbinFrameworkDebugOptions;
} // namespace Framework
} // namespace Quorvane

namespace Quorvane::DebugSystem {

/// "Level": the current level's id, completing it, loading and choosing the level number.
class DebugLevelOptions final : public DebugPage {
public:
    DebugLevelOptions(DebugPageManager& manager, ILevelService& levelService)
        : DebugPage(manager), _levelService(levelService) {}

    std::string Category() const override { return "Level"; }

private:
    std::shared_ptr<Platform::DebugOptionContainer> CreateOptionContainer() override;

    ILevelService& _levelService;
};

/// "Game": gold, the time scale and the rendering quality.
class DebugGameOptions final : public DebugPage {
public:
    /// The gold is the currency bound under its id.
    DebugGameOptions(DebugPageManager& manager, Framework::IOrbinFrameworkGateway& gateway, Time& time,
                     Container& container);

    std::string Category() const override { return "Game"; }

private:
    std::shared_ptr<Platform::DebugOptionContainer> CreateOptionContainer() override;
    /// Taken at each use: the optimization service may come to the gateway later than the page.
    void WithQuality(const std::function<void(Framework::IOptimizationServiceProvider&)>& change) const;

    Framework::IOrbinFrameworkGateway& _gateway;
    Time& _time;
    CurrencySystem::CurrencyData& _gold;
};

/// "Debug": the log's filter, and a crash to test the crash reporter with.
class DebugExtraOptions final : public DebugPage {
public:
    static constexpr std::string_view TestExceptionMessage = "Test exception please ignore";

    DebugExtraOptions(DebugPageManager& manager, Framework::IOrbinFrameworkGateway& gateway)
        : DebugPage(manager), _gateway(gateway) {}

    std::string Category() const override { return "Debug"; }

private:
    std::shared_ptr<Platform::DebugOptionContainer> CreateOptionContainer() override;

    Framework::IOrbinFrameworkGateway& _gateway;
};

/// "Orbin Framework": the framework's options, as it defines them.
class DebugFrameworkOptions final : public DebugPage {
public:
    DebugFrameworkOptions(DebugPageManager& manager, Framework::OrbinFrameworkDebugOptions& options)
        : DebugPage(manager), _options(options) {}

    std::string Category() const override { return "Orbin Framework"; }

private:
    std::shared_ptr<Platform::DebugOptionContainer> CreateOptionContainer() override;

    Framework::OrbinFrameworkDebugOptions& _options;
};

} // namespace Quorvane::DebugSystem
