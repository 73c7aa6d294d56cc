#include "ApplicationContext/Contracts/IUserPrefs.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Engine/Time/Time.h"
#include "Platform/Haptics/Haptics.h"
#include "Systems/FeedbackVisual/HapticSystem/HapticService.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundService.h"
#include "Systems/SystemTypes.h"
#include "Systems/_Commons/SystemInstaller.h"

namespace Quorvane {

using namespace HapticSystem;
using namespace SoundSystem;

class HapticServiceInstaller final : public Asset, public IServiceInstaller {
public:
    void InstallBindings(Container& container) override {
        container.Bind<HapticService, IHapticService>();
        DeclareSignals<HapticStatusChangedSignal>(container);
    }
};

class SoundServiceInstaller final : public SystemInstaller<SoundService, SoundServiceSettings, ISoundService> {
public:
    void InstallBindings(Container& container) override {
        SystemInstaller::InstallBindings(container);
        container.BindFrom<SoundComponentPool>([prefab = _settings->soundComponentPrefab](Injector& injector) {
            return std::make_unique<SoundComponentPool>(injector.Get<Scene>(), prefab);
        });
        DeclareSignals<SoundStatusChangedSignal>(container);
    }
};

void RegisterFeedbackTypes(TypeRegistry& types) {
    types.Add<HapticServiceInstaller, SoundServiceInstaller, SoundComponent>();
}

} // namespace Quorvane
