/*
 * Wires haptics, sounds, particles and floating effects into the injection container, and
 * registers the types behind them. Services with settings share the SystemInstaller template;
 * haptics has none and binds itself directly. Haptics and sound also declare the signal that tells
 * of a change in their status.
 */
#include "ApplicationContext/Contracts/IUserPrefs.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Engine/Time/Time.h"
#include "Platform/Haptics/Haptics.h"
#include "Systems/FeedbackVisual/FloatingSystem/FloatingEffects.h"
#include "Systems/FeedbackVisual/HapticSystem/HapticService.h"
#include "Systems/FeedbackVisual/ParticleSystem/ParticleService.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundService.h"
#include "Systems/SystemTypes.h"
#include "Systems/_Commons/SystemInstaller.h"

namespace Quorvane {

using namespace FloatingImageSystem;
using namespace FloatingTextSystem;
using namespace HapticSystem;
using namespace Particles;
using namespace SoundSystem;

class HapticServiceInstaller final : public Asset, public IServiceInstaller {
public:
    // The service is bound under its interface as well, and its signal is declared along with it.
    void InstallBindings(Container& container) override {
        container.Bind<HapticService, IHapticService>();
        DeclareSignals<HapticStatusChangedSignal>(container);
    }
};

class SoundServiceInstaller final : public SystemInstaller<SoundService, SoundServiceSettings, ISoundService> {
public:
    // Extends the shared installation, so the base call has to stay: it is what handles the
    // service and its settings.
    void InstallBindings(Container& container) override {
        SystemInstaller::InstallBindings(container);
        // Built by a factory because the pool needs the prefab from the settings besides the
        // scene. The prefab reference is copied into the lambda, which therefore doesn't need this
        // installer when it runs.
        container.BindFrom<SoundComponentPool>([prefab = _settings->soundComponentPrefab](Injector& injector) {
            return std::make_unique<SoundComponentPool>(injector.Get<Scene>(), prefab);
        });
        DeclareSignals<SoundStatusChangedSignal>(container);
    }
};

// For this one and the two below, the shared template does all the installing.
class ParticleServiceInstaller final : public SystemInstaller<ParticleService, ParticleServiceSettings> {};
class FloatingTextServiceInstaller final : public SystemInstaller<FloatingTextService, FloatingTextServiceSettings> {};
class FloatingImageServiceInstaller final : public SystemInstaller<FloatingImageService, FloatingImageServiceSettings> {
};

// Adds the five installers and the four components that effects and sounds are played on.
void RegisterFeedbackTypes(TypeRegistry& types) {
    types.Add<ParticleServiceInstaller, FloatingTextServiceInstaller, FloatingImageServiceInstaller>();
    types.Add<ParticleComponent, FloatingTextComponent, FloatingImageComponent>();
    types.Add<HapticServiceInstaller, SoundServiceInstaller, SoundComponent>();
}

} // namespace Quorvane
