/*
 * Registers the components, panels, levels and installers of the core systems, and defines the
 * installers of the game and level services. The level installer gets the setup configs by
 * injection, fills its settings from them, binds the service, and then queues the levels so that
 * they get their own dependencies.
 */
#include "Engine/Serialization/TypeRegistry.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "Systems/Core/DebugSystem/DebugServiceInstaller.h"
#include "Systems/Core/GameSystem/GamePanels.h"
#include "Systems/Core/GameSystem/GameService.h"
#include "Systems/Core/GameSystem/MainCameraHandler.h"
#include "Systems/Core/LevelSystem/LevelAnalytics.h"
#include "Systems/Core/LevelSystem/LevelIndicators.h"
#include "Systems/Core/LevelSystem/LevelService.h"
#include "Systems/SystemTypes.h"
#include "Systems/_Commons/SystemInstaller.h"

namespace Quorvane {

using namespace GameSystem;
using namespace LevelSystem;

class LevelServiceInstaller final
    : public SystemInstaller<LevelService, LevelServiceSettings, LevelService, ILevelService> {
public:
    void Inject(Injector& injector) override { injector.Fill(_configs); }

    void InstallBindings(Container& container) override {
        // Comes first, so that the loop over GetLevels below sees the levels of the active game
        // setup. It reads _configs, so Inject must have run.
        _settings->PopulateLevels(_configs->Data().activeGameSetup);
        container.Bind<LevelAnalytics>();
        SystemInstaller::InstallBindings(container);
        // The levels exist already and are not built by the container, so each has to be queued to
        // have its dependencies filled.
        for (const auto& level : _settings->GetLevels(LevelFilter::All))
            container.QueueForInject(level);
        if (_settings->testLevel)
            container.QueueForInject(_settings->testLevel);
        if (const auto* standIn = container.TryResolve<StandInLevel>(); standIn && standIn->level)
            container.QueueForInject(standIn->level);
        DeclareSignals<StartLevelSignal, LoadLevelSignal, PreLoadLevelSignal, CompleteLevelSignal, ReviveSignal>(
            container);
    }

private:
    Handle<Framework::OrbinStandardSetupConfigs> _configs;
};

// Adds nothing of its own; the template arguments tell the base which service and settings to
// install.
class GameServiceInstaller final : public SystemInstaller<GameService, GameServiceSettings> {};

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<GameServiceInstaller, MainCameraHandler, GamePlayMenu, GameWonMenu, GameFailMenu, HardLevelPanel>();
    types.Add<LevelIndicator, LevelHardIndicator>();
    types.Add<LevelServiceInstaller, DataLevel, PrefabLevel>();
    types.Add<DebugSystem::DebugServiceInstaller>();
}

} // namespace Quorvane
