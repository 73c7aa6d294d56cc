#include "Engine/Serialization/TypeRegistry.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "Systems/Core/LevelSystem/LevelService.h"
#include "Systems/SystemTypes.h"
#include "Systems/_Commons/SystemInstaller.h"

namespace Quorvane {

using namespace LevelSystem;

class LevelServiceInstaller final
    : public SystemInstaller<LevelService, LevelServiceSettings, LevelService, ILevelService> {
public:
    void Inject(Injector& injector) override { injector.Fill(_configs); }

    void InstallBindings(Container& container) override {
        _settings->PopulateLevels(_configs->Data().activeGameSetup);
        SystemInstaller::InstallBindings(container);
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

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<LevelServiceInstaller, DataLevel, PrefabLevel>();
}

} // namespace Quorvane
