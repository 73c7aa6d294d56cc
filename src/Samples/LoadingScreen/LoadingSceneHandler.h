// The loading scene: it shows how far start-up has got, loads the game scene on top, may show the cold-start ad,
// then fades out, unloads itself and tells start-up that the game scene is there.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Tween.h"

#include <optional>

namespace Quorvane {
class CanvasGroup;
class SignalBus;
class Text;
class Time;
} // namespace Quorvane

namespace Quorvane::Framework {
class IOrbinFrameworkGateway;
class IOrbinFrameworkInitializer;
class OrbinFrameworkConfigs;
namespace UI {
class ProgressBar;
}
} // namespace Quorvane::Framework

namespace Quorvane::LoadingScreen {

class LoadingSceneHandler final : public Component {
public:
    /// Start-up's progress fills the first 80 % of the bar.
    void OnProgressChanged(float progress);
    void OnLoadingTextChanged(const std::optional<std::string>& text);
    /// Loads the game scene, waits until it is there and for the cold-start ad, fades out, and unloads this scene.
    Task<> LoadScene();
    /// Fades the whole screen out in half a second.
    Task<> Hide();

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    Task<> Run();
    Task<> ShowColdStartAd();
    CanvasGroup& GetCanvasGroup();
    Framework::UI::ProgressBar& GetProgressBar();

    std::string _sceneToLoad;
    Handle<Text> _loadingText;
    CanvasGroup* _canvasGroup = nullptr;
    Framework::UI::ProgressBar* _progressBar = nullptr;
    Tween _tween;

    Framework::IOrbinFrameworkInitializer* _initializer = nullptr;
    Framework::IOrbinFrameworkGateway* _gateway = nullptr;
    SignalBus* _signalBus = nullptr;
    const Framework::OrbinFrameworkConfigs* _configs = nullptr;
    const Time* _time = nullptr;
};

} // namespace Quorvane::LoadingScreen
