// The ad-mediation SDK of the desktop build. It needs no network and fills every request with a plainly labelled
// test ad, drawn by the engine's user interface from the templates in platform/:
// - TestAdBanner.json: a strip at the bottom of the safe area, with the "Test ad" in its middle, which is the
//   button "TestAdBannerCreative";
// - TestAdFullScreen.json: a screen that takes every touch and counts down; a tap on "TestAdCreative" is a click,
//   and "TestAdClose" closes it. Closed before the countdown ends, it is hidden without a reward;
// - AdDebugger.json: both debuggers, which list the state of every ad unit until "AdDebuggerClose" is pressed.
//
// Tests script how each ad unit answers, and read its state.
#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Platform/Ads/IAdMediationSdk.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace Quorvane {
class AssetLibrary;
class SceneManager;
class SceneObject;
class Screen;
class Time;
} // namespace Quorvane

namespace Quorvane::Platform {

/// How the desktop SDK answers for one ad unit. It holds until it is replaced.
struct AdUnitScript {
    /// This many of the coming loads fail with `loadError`; -1 makes every one fail.
    int failingLoads = 0;
    AdErrorCode loadError = AdErrorCode::NoFill;
    /// Unscaled seconds from a load to its answer; 0 answers in the next frame.
    double loadSeconds = 0;
    /// This many of the coming shows fail to display; -1 makes every one fail.
    int failingDisplays = 0;
    /// Unscaled seconds from a show to the display.
    double displaySeconds = 0;
};

enum class AdUnitState { Idle, Loading, Ready, Failed, Showing };

class DesktopAdMediationSdk final : public Object, public IAdMediationSdk {
public:
    static constexpr const char* Network = "Test network";
    /// Unscaled seconds that a full-screen ad must be watched.
    static constexpr double CountdownSeconds = 5;
    /// Unscaled seconds between two loads of a banner that refreshes itself.
    static constexpr double BannerRefreshSeconds = 30;

    DesktopAdMediationSdk(SceneManager& scenes, AssetLibrary& assets, const Screen& screen, const Time& time);
    ~DesktopAdMediationSdk() override;

    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    void SetCreativeDebuggerEnabled(bool enabled) override { _creativeDebuggerEnabled = enabled; }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    const Event<const AdSdkConfiguration&>& Initialized() const override { return _initializedEvent; }
    void SetHasUserConsent(bool consent) override { _hasUserConsent = consent; }
    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;
    const AdEvents& Events(AdKind kind) const override { return _events.at(static_cast<std::size_t>(kind)); }

    void Load(AdKind kind, const std::string& adUnit) override;
    bool IsReady(AdKind kind, const std::string& adUnit) const override;
    void Show(AdKind kind, const std::string& adUnit, const std::optional<std::string>& placement,
              const std::optional<std::string>& customData) override;

    void CreateBanner(const std::string& adUnit) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void DestroyBanner(const std::string& adUnit) override;
    void SetBannerBackgroundColour(const std::string& adUnit, Color colour) override;
    void StartBannerAutoRefresh(const std::string& adUnit) override;
    void StopBannerAutoRefresh(const std::string& adUnit) override;
    float AdaptiveBannerHeight(float width) const override;
    /// The desktop stands for a phone whose shorter side is 360 points.
    float ScreenDensity() const override;

    // For tests.

    void Script(const std::string& adUnit, const AdUnitScript& script) { _scripts[adUnit] = script; }
    /// What the next initializations report, and how many unscaled seconds each takes.
    void ScriptInitialization(ConsentDialogState state, double seconds = 0);
    AdUnitState State(AdKind kind, const std::string& adUnit) const;
    /// How many loads of the unit went out for a new ad.
    int Loads(AdKind kind, const std::string& adUnit) const;
    bool HasUserConsent() const { return _hasUserConsent.value_or(false); }
    bool DoesNotSell() const { return _doNotSell; }
    bool HasSdkKey() const { return !_sdkKey.empty(); }
    /// The format, as "rewarded", of the test ad that shows this title.
    static std::optional<std::string_view> FormatOfTitle(std::string_view title);

private:
    struct Unit {
        AdUnitState state = AdUnitState::Idle;
        /// Given anew to each banner, so that an answer meant for an earlier one is dropped.
        std::uint64_t life = 0;
        int loads = 0;
        bool showing = false; // Full-screen: from the show to the close. Banner: wished for.
        // A banner's.
        bool hasAd = false;
        bool paid = false; // The impression of its current ad has been raised.
        bool autoRefresh = true;
        Color background{0, 0, 0, 0};
        Handle<SceneObject> view;
    };
    using Key = std::pair<AdKind, std::string>;
    /// Orders keys by kind, then ad unit, and finds one without copying the unit's name, as a banner's refresh does.
    struct KeyOrder {
        using is_transparent = void;
        using View = std::pair<AdKind, std::string_view>;
        static View Of(const auto& key) { return {key.first, key.second}; }
        bool operator()(const auto& left, const auto& right) const { return Of(left) < Of(right); }
    };

    AdEvents& EventsOf(AdKind kind) { return _events.at(static_cast<std::size_t>(kind)); }
    Unit* Find(AdKind kind, const std::string& adUnit);
    const Unit* Find(AdKind kind, const std::string& adUnit) const;
    AdInfo InfoFor(AdKind kind, const std::string& adUnit, const std::optional<std::string>& placement) const;
    /// Takes one from a count of the script; -1 never runs out.
    static bool UseUp(int& count);

    void StartLoad(AdKind kind, const std::string& adUnit, Unit& unit);
    Task<> AnswerLoad(AdKind kind, std::string adUnit, std::uint64_t life);
    /// A load of a unit whose ad is ready loads nothing: it is answered with that ad, which stays ready.
    Task<> AnswerWithReadyAd(AdKind kind, std::string adUnit);
    Task<> AnswerInitialization(AdSdkConfiguration configuration, double seconds);
    Task<> FailDisplay(AdKind kind, std::string adUnit, AdError error, AdInfo info);
    Task<> Present(AdKind kind, std::string adUnit, AdInfo info, double delay);
    void EndShow(AdKind kind, const std::string& adUnit);

    Unit* FindBanner(const std::string& adUnit, std::string_view call);
    Task<> RefreshBanner(std::string adUnit, std::uint64_t life);
    Task<> PayBanner(std::string adUnit, std::uint64_t life);
    void PayBannerIfShown(const std::string& adUnit);
    void UpdateBanner(const std::string& adUnit, Unit& unit);
    SceneObject& MakeBannerView(const std::string& adUnit);

    Task<> RunDebugger(bool creative);
    std::string DebuggerText(bool creative) const;

    SceneManager& _scenes;
    AssetLibrary& _assets;
    const Screen& _screen;
    const Time& _time;

    std::string _sdkKey;
    bool _doNotSell = false;
    bool _creativeDebuggerEnabled = false;
    std::optional<bool> _hasUserConsent;
    bool _initialized = false;
    AdSdkConfiguration _configuration{ConsentDialogState::DoesNotApply};
    double _initializationSeconds = 0;
    Event<const AdSdkConfiguration&> _initializedEvent;

    std::array<AdEvents, 5> _events;
    std::map<Key, Unit, KeyOrder> _units;
    std::uint64_t _lives = 0;
    std::map<std::string, AdUnitScript> _scripts;
    bool _fullScreenShowing = false;
    Handle<SceneObject> _debugger;
};

} // namespace Quorvane::Platform
