/*
 * Runs the loading screen as one chain of tasks that OnStart sets off. Run waits for the
 * configuration, follows the initializer's progress and text, and hands over to LoadScene, which
 * loads the game scene, lets the ad have its turn, fades out and starts the unloading. The bar is
 * split between start-up and the scene load at StartupShare. The service pointers are null until
 * Inject has run, and the tasks use them unchecked.
 */
#include "Samples/LoadingScreen/LoadingSceneHandler.h"

#include "Engine/Injection/Injector.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Fade.h"
#include "Engine/UI/Text.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Gateway/Providers.h"
#include "Framework/Gateway/SceneLoadSignal.h"
#include "Framework/Startup/IOrbinFrameworkInitializer.h"
#include "HalvexClient/Session/Session.h"
#include "Samples/LoadingScreen/ProgressBar.h"

namespace Quorvane::LoadingScreen {
namespace {

constexpr float StartupShare = 0.8f;
// The longest that an ad which is not ready can hold up the fade. The time that a shown ad takes
// is not limited by it.
constexpr double AdWaitSeconds = 5;
constexpr float FadeSeconds = 0.5f;

} // namespace

void LoadingSceneHandler::Describe(Fields& fields) {
    fields.Add("sceneToLoad", _sceneToLoad).Add("loadingText", _loadingText);
}

void LoadingSceneHandler::Inject(Injector& injector) {
    _initializer = &injector.Get<Framework::IOrbinFrameworkInitializer>();
    _gateway = &injector.Get<Framework::IOrbinFrameworkGateway>();
    _signalBus = &injector.Get<SignalBus>();
    _configs = &injector.Get<Framework::OrbinFrameworkConfigs>();
    _time = &injector.Get<Time>();
}

void LoadingSceneHandler::OnStart() {
    Run().Detach();
}

void LoadingSceneHandler::OnDestroy() {
    // The scene can go in the middle of a fade, and the tween would then still be working on its
    // canvas group.
    _tween.Kill();
}

void LoadingSceneHandler::OnProgressChanged(float progress) {
    // A start-up progress of 0.5 puts the target at 0.4 of the bar.
    GetProgressBar().UpdateProgress(progress, 0, StartupShare);
}

void LoadingSceneHandler::OnLoadingTextChanged(const std::optional<std::string>& text) {
    _loadingText->SetText(text.value_or(""));
}

Task<> LoadingSceneHandler::Run() {
    // Heads for 0.08 of the bar, so that something moves before the configuration is ready.
    OnProgressChanged(0.1f);
    const Framework::IAppConfigurationProvider* configuration = _gateway->Services().appConfiguration;
    co_await WaitUntil([configuration] { return configuration->IsReady(); });
    _loadingText->Owner().SetActive(_configs->Data().loadingScreenTextEnabled);
    // Each listener is told the present value at once.
    Keep(_initializer->Progress().Subscribe([this](float progress) { OnProgressChanged(progress); }));
    Keep(_initializer->CurrentLoadingInfo().Subscribe(
        [this](const std::optional<std::string>& text) { OnLoadingTextChanged(text); }));

    co_await WaitUntil([this] { return _initializer->IsReady(); });
    co_await LoadScene();
    // Sent after the fade has ended, so that listeners do not act while the screen still covers
    // the game scene.
    _signalBus->Fire(Framework::SceneLoadSignal{_sceneToLoad, Framework::LoadingStatus::LoadComplete});
    _gateway->Services().optimization->StartFPSCalculation(Framework::FPSContext::Create("Gameplay"));
}

Task<> LoadingSceneHandler::LoadScene() {
    SceneManager& scenes = Owner().GetScene().Manager();
    // Additive keeps this scene loaded beside the new one, and with it the bar and the object
    // whose members this task uses.
    Task<> loading = scenes.LoadAsync(_sceneToLoad, LoadSceneMode::Additive);
    while (!loading.IsDone()) {
        // A share of 0 in the range 0.8 to 1 holds the target at 0.8 until the load is done; the
        // load's own progress is not shown.
        GetProgressBar().UpdateProgress(0, StartupShare, 1);
        co_await NextFrame();
    }
    loading.Result(); // A game scene that failed to load ends the switch, so that the screen never fades to nothing.
    GetProgressBar().UpdateProgress(1, StartupShare, 1);
    co_await DelayFrames(10);
    // The scene that this screen loads, and not every scene of the list, which a game may load later or never.
    co_await WaitUntil([this, &scenes] { return scenes.FindLoaded(_sceneToLoad) != nullptr; });
    co_await ShowColdStartAd();
    co_await Hide();
    // Not awaited, because this object belongs to the scene that goes, and Run still has its
    // signal to send.
    scenes.UnloadAsync(&Owner().GetScene()).Detach();
}

Task<> LoadingSceneHandler::ShowColdStartAd() {
    using Framework::AppOpenPlacement;
    Framework::IAdProvider* ad = _gateway->Services().ad;
    // Either condition ends the task before the wait, so that a start without an ad does not lose
    // the five seconds.
    if (!ad->WillShowAppOpen(AppOpenPlacement::ColdStart) || Veltra::Halvex::Session::GetTime() == 0)
        co_return;
    // Polled with a deadline, so that nothing is left waiting on the ad service once the time is up.
    const double giveUpAt = _time->Now() + AdWaitSeconds;
    const auto showable = [ad] { return ad->CanShowAppOpen(AppOpenPlacement::ColdStart, ""); };
    co_await WaitUntil([&] { return showable() || _time->Now() >= giveUpAt; });
    // Asked again, since the wait also ends when the time is up.
    if (showable())
        co_await ad->ShowAppOpen(AppOpenPlacement::ColdStart, "cold_start");
}

Task<> LoadingSceneHandler::Hide() {
    // Kept in a member so that OnDestroy can reach it.
    _tween = Tweens::Fade(GetCanvasGroup(), 0, FadeSeconds);
    co_await _tween.Wait();
}

CanvasGroup& LoadingSceneHandler::GetCanvasGroup() {
    if (!_canvasGroup)
        _canvasGroup = &Owner().Require<CanvasGroup>();
    return *_canvasGroup;
}

Framework::UI::ProgressBar& LoadingSceneHandler::GetProgressBar() {
    // Looked up at the first use and then kept. Run moves the bar before its first wait, so a
    // missing bar shows up right there.
    if (!_progressBar)
        _progressBar = Owner().FindInChildren<Framework::UI::ProgressBar>();
    if (!_progressBar)
        throw InvalidOperationError("The loading scene has no progress bar.");
    return *_progressBar;
}

} // namespace Quorvane::LoadingScreen
