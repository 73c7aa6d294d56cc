/*
 * Plays an ad network inside the desktop build: loads, shows, payments and rewards come from
 * timers, templates and scripted failures. A load or a show changes its unit's state at once and
 * detaches a task, which waits a frame or a scripted delay and then raises the event of its kind.
 * Full-screen ads go from a load through Show to Present, one at a time for the whole SDK. Each
 * banner carries a life number, by which its load, refresh and payment tasks notice that it was
 * destroyed or replaced while they waited.
 */
#include "Platform/Ads/DesktopAdMediationSdk.h"

#include "Engine/Application/Screen.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Quorvane::Platform {
namespace {

constexpr const char* BannerTemplate = "platform/TestAdBanner.json";
constexpr const char* FullScreenTemplate = "platform/TestAdFullScreen.json";
constexpr const char* DebuggerTemplate = "platform/AdDebugger.json";
constexpr float PhoneWidthPoints = 360;

struct KindFacts {
    const char* format;
    const char* title;
    double revenue; // US dollars for an impression: the order of what a real one pays.
};

// Indexed by the numeric value of AdKind, so the rows must stay in the order of that enum. The
// titles must differ from one another, because FormatOfTitle searches by them.
constexpr std::array<KindFacts, 5> Facts{{
    {"interstitial", "Interstitial", 0.012},
    {"rewarded", "Rewarded video", 0.025},
    {"app_open", "App-open ad", 0.008},
    {"banner", "Banner", 0.0006},
    {"medium_rectangle", "Medium rectangle", 0.002},
}};

const KindFacts& FactsOf(AdKind kind) {
    return Facts.at(static_cast<std::size_t>(kind));
}

const AdReward TestReward{"test reward", 1};

void RequireFullScreen(AdKind kind) {
    if (!IsFullScreen(kind))
        throw ArgumentError(fmt::format("{} is no full-screen ad", FactsOf(kind).format));
}

// A template that lacks a part ends in a DataError naming the file and the path, instead of a null
// pointer at the caller.
SceneObject& Part(const SceneObject& root, std::string_view path, std::string_view templatePath) {
    SceneObject* part = root.FindChild(path);
    if (!part)
        throw DataError(fmt::format("{}: \"{}\" is missing", templatePath, path));
    return *part;
}

template <class T>
T& PartWith(const SceneObject& root, std::string_view path, std::string_view templatePath) {
    T* component = Part(root, path, templatePath).FindInChildren<T>();
    if (!component)
        throw DataError(fmt::format("{}: \"{}\" has no {}", templatePath, path, TypeName<T>()));
    return *component;
}

// Rounds up, so 4.2 seconds left reads as 5 and the last fraction still reads as 1. At zero or
// below the text changes to the finished wording, so "0 s" never appears.
std::string CountdownText(AdKind kind, double left) {
    const bool rewarded = kind == AdKind::Rewarded;
    if (left <= 0)
        return rewarded ? "Reward earned" : "The ad may be closed";
    const auto seconds = static_cast<int>(std::ceil(left));
    return rewarded ? fmt::format("Reward in {} s", seconds) : fmt::format("Ad ends in {} s", seconds);
}

} // namespace

std::string AdReward::ToString() const {
    return fmt::format("{} {}", amount, label);
}

// The match is exact. The returned view points at a string literal of the table, so it stays valid
// after the call.
std::optional<std::string_view> DesktopAdMediationSdk::FormatOfTitle(std::string_view title) {
    const auto found = std::ranges::find(Facts, title, &KindFacts::title);
    return found == Facts.end() ? std::nullopt : std::optional<std::string_view>(found->format);
}

DesktopAdMediationSdk::DesktopAdMediationSdk(SceneManager& scenes, AssetLibrary& assets, const Screen& screen,
                                             const Time& time)
    : _scenes(scenes), _assets(assets), _screen(screen), _time(time) {}

// Present's clean-up calls EndShow, which looks in _units and writes _fullScreenShowing, so the
// tasks must end before those members are destroyed.
DesktopAdMediationSdk::~DesktopAdMediationSdk() {
    // While the members are still there for the clean-up of the shows.
    CancelTasks();
}

void DesktopAdMediationSdk::Initialize() {
    LogInfo("The desktop ad SDK fills every request with a test ad.");
    // The task gets its own copies, so a later ScriptInitialization affects only the
    // initializations started after it.
    AnswerInitialization(_configuration, _initializationSeconds).Detach();
}

void DesktopAdMediationSdk::ScriptInitialization(ConsentDialogState state, double seconds) {
    _configuration.consentDialogState = state;
    _initializationSeconds = seconds;
}

Task<> DesktopAdMediationSdk::AnswerInitialization(AdSdkConfiguration configuration, double seconds) {
    co_await UnscaledDelay(seconds);
    // Set before the event, so that a handler which asks IsInitialized gets true.
    _initialized = true;
    _initializedEvent.Raise(configuration);
}

AdUnitState DesktopAdMediationSdk::State(AdKind kind, const std::string& adUnit) const {
    const Unit* unit = Find(kind, adUnit);
    if (!unit)
        return AdUnitState::Idle;
    // A banner's flag is only a wish, so it counts as showing once it also has an ad. Showing
    // hides the load state: a unit that loads its next ad during a show still reports Showing.
    const bool onScreen = IsFullScreen(kind) ? unit->showing : unit->showing && unit->hasAd;
    return onScreen ? AdUnitState::Showing : unit->state;
}

int DesktopAdMediationSdk::Loads(AdKind kind, const std::string& adUnit) const {
    const Unit* unit = Find(kind, adUnit);
    return unit ? unit->loads : 0;
}

// Never adds a unit. The pointer stays good while other units are added, but not once this one is
// erased, so tasks search again after each wait.
DesktopAdMediationSdk::Unit* DesktopAdMediationSdk::Find(AdKind kind, const std::string& adUnit) {
    const auto found = _units.find(KeyOrder::View{kind, adUnit});
    return found == _units.end() ? nullptr : &found->second;
}

const DesktopAdMediationSdk::Unit* DesktopAdMediationSdk::Find(AdKind kind, const std::string& adUnit) const {
    const auto found = _units.find(KeyOrder::View{kind, adUnit});
    return found == _units.end() ? nullptr : &found->second;
}

AdInfo DesktopAdMediationSdk::InfoFor(AdKind kind, const std::string& adUnit,
                                      const std::optional<std::string>& placement) const {
    return {adUnit, FactsOf(kind).format, Network, placement, FactsOf(kind).revenue};
}

// With a count of 2 the answers are true, true, then false from there on. A negative count is left
// as it is and answers true each time.
bool DesktopAdMediationSdk::UseUp(int& count) {
    if (count > 0)
        --count;
    else if (count == 0)
        return false;
    return true;
}

// Loads

void DesktopAdMediationSdk::Load(AdKind kind, const std::string& adUnit) {
    RequireFullScreen(kind);
    // The first load of an ad unit creates its entry. Idle and Failed units start a load, and one
    // that is already Loading is left alone.
    Unit& unit = _units[{kind, adUnit}];
    if (unit.state == AdUnitState::Ready)
        AnswerWithReadyAd(kind, adUnit).Detach();
    else if (unit.state != AdUnitState::Loading)
        StartLoad(kind, adUnit, unit);
}

bool DesktopAdMediationSdk::IsReady(AdKind kind, const std::string& adUnit) const {
    RequireFullScreen(kind);
    const Unit* unit = Find(kind, adUnit);
    return unit && unit->state == AdUnitState::Ready;
}

void DesktopAdMediationSdk::StartLoad(AdKind kind, const std::string& adUnit, Unit& unit) {
    // Set before the task waits, so a second Load in the meantime finds Loading and does nothing.
    unit.state = AdUnitState::Loading;
    ++unit.loads;
    AnswerLoad(kind, adUnit, unit.life).Detach();
}

// The id is taken by value because the task outlives the caller's string.
Task<> DesktopAdMediationSdk::AnswerLoad(AdKind kind, std::string adUnit, std::uint64_t life) {
    // Scripts are kept by ad-unit id alone, so kinds that share an id share its counts. Failure,
    // code and delay are settled before the wait, so a script replaced meanwhile does not alter
    // this answer.
    AdUnitScript& script = _scripts[adUnit];
    const bool fails = UseUp(script.failingLoads);
    const AdErrorCode code = script.loadError;
    co_await UnscaledDelay(script.loadSeconds);

    Unit* unit = Find(kind, adUnit);
    // If a banner of life 1 is replaced by one of life 2 during the wait, the answer for life 1
    // stops here. Full-screen units keep life 0.
    if (!unit || unit->life != life || unit->state != AdUnitState::Loading)
        co_return;
    if (fails) {
        // The state changes before the event, so a handler may call Load again at once. A banner's
        // hasAd is untouched: after a failed refresh the previous ad stays up.
        unit->state = AdUnitState::Failed;
        EventsOf(kind).loadFailed.Raise(adUnit, {code, fmt::format("The test ad failed to load: {}", EnumName(code))});
        co_return;
    }
    unit->state = AdUnitState::Ready;
    if (kind == AdKind::Banner) {
        unit->hasAd = true;
        // Each refreshed ad is a new impression and is paid for separately.
        unit->paid = false;
        UpdateBanner(adUnit, *unit);
    }
    EventsOf(kind).loaded.Raise(adUnit, InfoFor(kind, adUnit, std::nullopt));
    // Paid after loaded has been raised. The banner is looked up again by its id, since a handler
    // of loaded may have hidden or destroyed it.
    if (kind == AdKind::Banner)
        PayBannerIfShown(adUnit);
}

Task<> DesktopAdMediationSdk::AnswerWithReadyAd(AdKind kind, std::string adUnit) {
    // The wait keeps the event out of the caller's own Load.
    co_await NextFrame();
    if (IsReady(kind, adUnit))
        EventsOf(kind).loaded.Raise(adUnit, InfoFor(kind, adUnit, std::nullopt));
    else
        Load(kind, adUnit); // The ad was shown since: this load asks for the next one.
}

// Full-screen shows

void DesktopAdMediationSdk::Show(AdKind kind, const std::string& adUnit, const std::optional<std::string>& placement,
                                 const std::optional<std::string>& /*customData*/) {
    RequireFullScreen(kind);
    const AdInfo info = InfoFor(kind, adUnit, placement);
    Unit* unit = Find(kind, adUnit);
    if (!unit || unit->state != AdUnitState::Ready) {
        FailDisplay(kind, adUnit, {AdErrorCode::NotReady, "No ad is ready for this ad unit."}, info).Detach();
        return;
    }
    // Checked before the ad is used up, so an ad refused here stays Ready for a later show.
    if (_fullScreenShowing) {
        FailDisplay(kind, adUnit, {AdErrorCode::AlreadyShowing, "Another full-screen ad is showing."}, info).Detach();
        return;
    }
    // From here the ad is spent, even if the display then fails, and the unit can load its next
    // one during the show.
    unit->state = AdUnitState::Idle;
    AdUnitScript& script = _scripts[adUnit];
    if (UseUp(script.failingDisplays)) {
        FailDisplay(kind, adUnit, {AdErrorCode::DisplayFailed, "The test ad failed to display."}, info).Detach();
        return;
    }
    // Both flags are set before the display delay, so another unit's Show during that delay is
    // refused as AlreadyShowing.
    unit->showing = true;
    _fullScreenShowing = true;
    Present(kind, adUnit, info, script.displaySeconds).Detach();
}

Task<> DesktopAdMediationSdk::FailDisplay(AdKind kind, std::string adUnit, AdError error, AdInfo info) {
    co_await NextFrame();
    EventsOf(kind).displayFailed.Raise(adUnit, error, info);
}

Task<> DesktopAdMediationSdk::Present(AdKind kind, std::string adUnit, AdInfo info, double delay) {
    co_await UnscaledDelay(delay);
    const Handle view = &_scenes.Persistent().Instantiate(_assets.Load<ObjectTemplate>(FullScreenTemplate));
    bool over = false;
    // Runs both by hand and on leaving the scope. Only the first run may call EndShow: a handler
    // of hidden can start the next show, and a second call would clear that show's flag.
    const auto end = [&] {
        if (view)
            view->DestroyImmediately();
        if (!std::exchange(over, true))
            EndShow(kind, adUnit);
    };
    // Covers the exits that skip the call further down, such as a part missing from the template
    // or a cancelled task.
    const ScopeExit ending(end);
    PartWith<Text>(*view, "TestAdCreative/Kind", FullScreenTemplate).SetText(FactsOf(kind).title);
    PartWith<Text>(*view, "TestAdCreative/Details", FullScreenTemplate)
        .SetText(fmt::format("{}\nPlacement: {}", Network, info.placement.value_or("none")));
    Text& countdown = PartWith<Text>(*view, "Countdown", FullScreenTemplate);
    Image& progress = PartWith<Image>(*view, "Track/Progress", FullScreenTemplate);

    bool closed = false;
    // The click only sets a flag, and the loop sees it on its next turn, so the view is not
    // destroyed inside its own button's event.
    const Subscription closing =
        PartWith<Button>(*view, "TestAdClose", FullScreenTemplate).Clicked().Subscribe([&closed] { closed = true; });
    const Subscription clicking =
        PartWith<Button>(*view, "TestAdCreative", FullScreenTemplate).Clicked().Subscribe([this, kind, adUnit, info] {
            EventsOf(kind).clicked.Raise(adUnit, info);
        });

    EventsOf(kind).displayed.Raise(adUnit, info);
    // The impression is paid on display, however soon the ad is closed.
    EventsOf(kind).revenuePaid.Raise(adUnit, info);
    const double start = _time.UnscaledNow();
    // The end of the countdown does not close the ad; the loop runs until the button is pressed or
    // the view is gone. After 2.3 of the 5 seconds a rewarded ad reads "Reward in 3 s" and the bar
    // stands at 0.46.
    while (!closed && view) {
        const double watched = _time.UnscaledNow() - start;
        countdown.SetText(CountdownText(kind, CountdownSeconds - watched));
        progress.SetFillAmount(static_cast<float>(watched / CountdownSeconds));
        co_await NextFrame();
    }
    // Measured by unscaled time, so a changed game speed does not matter. Closing at 4.9 seconds
    // earns nothing.
    const bool watchedToTheEnd = _time.UnscaledNow() - start >= CountdownSeconds;
    // The show must be over before the events below, so that their handlers can show another
    // full-screen ad.
    end();
    if (kind == AdKind::Rewarded && watchedToTheEnd)
        EventsOf(kind).rewardReceived.Raise(adUnit, TestReward, info);
    EventsOf(kind).hidden.Raise(adUnit, info);
}

// Leaves the unit's state alone, because a load made during the show may have turned it to Loading
// or Ready already.
void DesktopAdMediationSdk::EndShow(AdKind kind, const std::string& adUnit) {
    if (Unit* unit = Find(kind, adUnit))
        unit->showing = false;
    _fullScreenShowing = false;
}

// Banners

void DesktopAdMediationSdk::CreateBanner(const std::string& adUnit) {
    Unit& unit = _units[{AdKind::Banner, adUnit}];
    if (unit.view)
        unit.view->DestroyImmediately();
    // The new life retires the tasks of the banner before it: its pending load, its refresh loop
    // and its payment each stop at their next check.
    unit.life = ++_lives;
    unit.hasAd = false;
    // Started even if the earlier banner's load is still under way, since that answer will be
    // dropped.
    StartLoad(AdKind::Banner, adUnit, unit);
    RefreshBanner(adUnit, unit.life).Detach();
}

// Returns null after the warning, and the banner calls then do nothing.
DesktopAdMediationSdk::Unit* DesktopAdMediationSdk::FindBanner(const std::string& adUnit, std::string_view call) {
    Unit* unit = Find(AdKind::Banner, adUnit);
    if (!unit)
        LogWarning(fmt::format("{}: no banner was created for the ad unit \"{}\"", call, adUnit));
    return unit;
}

void DesktopAdMediationSdk::ShowBanner(const std::string& adUnit) {
    if (Unit* unit = FindBanner(adUnit, "ShowBanner")) {
        unit->showing = true;
        UpdateBanner(adUnit, *unit);
        // Without an ad yet, the payment is left to the load's answer. An ad that was loaded while
        // hidden is paid for a frame after this call.
        if (unit->hasAd && !unit->paid)
            PayBanner(adUnit, unit->life).Detach();
    }
}

void DesktopAdMediationSdk::HideBanner(const std::string& adUnit) {
    if (Unit* unit = FindBanner(adUnit, "HideBanner")) {
        // The view and its ad are kept, so showing the same ad again costs no load and pays
        // nothing more.
        unit->showing = false;
        UpdateBanner(adUnit, *unit);
    }
}

void DesktopAdMediationSdk::DestroyBanner(const std::string& adUnit) {
    if (Unit* unit = FindBanner(adUnit, "DestroyBanner")) {
        if (unit->view)
            unit->view->DestroyImmediately();
        // Drops the whole entry, with its load count, colour and refresh setting. The life counter
        // belongs to the SDK, so a later banner of this id cannot repeat an old life.
        _units.erase({AdKind::Banner, adUnit});
    }
}

void DesktopAdMediationSdk::SetBannerBackgroundColour(const std::string& adUnit, Color colour) {
    if (Unit* unit = FindBanner(adUnit, "SetBannerBackgroundColour")) {
        unit->background = colour;
        UpdateBanner(adUnit, *unit);
    }
}

void DesktopAdMediationSdk::StartBannerAutoRefresh(const std::string& adUnit) {
    if (Unit* unit = FindBanner(adUnit, "StartBannerAutoRefresh"))
        unit->autoRefresh = true;
}

void DesktopAdMediationSdk::StopBannerAutoRefresh(const std::string& adUnit) {
    if (Unit* unit = FindBanner(adUnit, "StopBannerAutoRefresh"))
        unit->autoRefresh = false;
}

float DesktopAdMediationSdk::ScreenDensity() const {
    // A 1920 by 1080 window gives 1080 / 360 = 3 pixels to a point.
    return static_cast<float>(std::min(_screen.Width(), _screen.Height())) / PhoneWidthPoints;
}

float DesktopAdMediationSdk::AdaptiveBannerHeight(float width) const {
    constexpr float Lowest = 50;
    constexpr float Highest = 90;
    // A negative width stands for the screen's: 1920 pixels at density 3 are 640 points, and 14%
    // of that rounds to 90. A width of 500 gives 70, and 1000 would give 140 but is held at 90.
    const float points = width < 0 ? static_cast<float>(_screen.Width()) / ScreenDensity() : width;
    return std::clamp(std::round(points * 0.14f), Lowest, Highest);
}

Task<> DesktopAdMediationSdk::RefreshBanner(std::string adUnit, std::uint64_t life) {
    while (true) {
        // The ticks count from the banner's creation, not from its last load. A hidden, stopped or
        // loading banner skips its tick but the loop goes on, so refreshing resumes at a later
        // tick.
        co_await UnscaledDelay(BannerRefreshSeconds);
        Unit* unit = Find(AdKind::Banner, adUnit);
        if (!unit || unit->life != life)
            co_return;
        if (unit->autoRefresh && unit->showing && unit->state != AdUnitState::Loading)
            StartLoad(AdKind::Banner, adUnit, *unit);
    }
}

Task<> DesktopAdMediationSdk::PayBanner(std::string adUnit, std::uint64_t life) {
    co_await NextFrame();
    const Unit* unit = Find(AdKind::Banner, adUnit);
    // The banner may have been replaced during the frame, and the new one must not be paid for by
    // the old one's show.
    if (unit && unit->life == life)
        PayBannerIfShown(adUnit);
}

void DesktopAdMediationSdk::PayBannerIfShown(const std::string& adUnit) {
    Unit* unit = Find(AdKind::Banner, adUnit);
    if (!unit || !unit->showing || !unit->hasAd || unit->paid)
        return;
    // Marked before the event, so a handler that calls ShowBanner does not cause a second payment.
    unit->paid = true;
    EventsOf(AdKind::Banner).revenuePaid.Raise(adUnit, InfoFor(AdKind::Banner, adUnit, std::nullopt));
}

void DesktopAdMediationSdk::UpdateBanner(const std::string& adUnit, Unit& unit) {
    const bool visible = unit.showing && unit.hasAd;
    // The view is made only when there is first something to see; until then there is nothing to
    // hide either.
    if (!visible && !unit.view)
        return;
    if (!unit.view)
        unit.view = &MakeBannerView(adUnit);
    SceneObject& view = *unit.view;
    view.SetActive(visible);
    const float scale = view.Require<Canvas>().ScaleFactor();
    SceneObject& strip = Part(view, "Strip", BannerTemplate);
    auto& rect = strip.Require<RectTransform>();
    // Goes from points to pixels by the density, then to canvas units by the scale. With 90
    // points, density 3 and a scale of 1.5 the strip is 180 units high. The layout is worked out
    // only when this method runs.
    rect.SetSizeDelta({0, AdaptiveBannerHeight(-1) * ScreenDensity() / scale});
    rect.SetAnchoredPosition({0, _screen.SafeArea().y / scale});
    strip.Require<Image>().SetColor(unit.background);
}

SceneObject& DesktopAdMediationSdk::MakeBannerView(const std::string& adUnit) {
    SceneObject& view = _scenes.Persistent().Instantiate(_assets.Load<ObjectTemplate>(BannerTemplate));
    // The handler holds its own copy of the id, because the caller's string may be gone by the
    // time of a click.
    view.Keep(PartWith<Button>(view, "Strip/TestAdBannerCreative", BannerTemplate).Clicked().Subscribe([this, adUnit] {
        EventsOf(AdKind::Banner).clicked.Raise(adUnit, InfoFor(AdKind::Banner, adUnit, std::nullopt));
    }));
    return view;
}

// Debuggers

void DesktopAdMediationSdk::ShowMediationDebugger() {
    RunDebugger(false).Detach();
}

void DesktopAdMediationSdk::ShowCreativeDebugger() {
    RunDebugger(true).Detach();
}

Task<> DesktopAdMediationSdk::RunDebugger(bool creative) {
    // The two debuggers share one overlay, so opening either replaces the one that is open.
    if (_debugger)
        _debugger->DestroyImmediately();
    // The task watches and closes its own view, not _debugger. A replaced task therefore ends
    // without touching the overlay that took its place.
    const Handle view = &_scenes.Persistent().Instantiate(_assets.Load<ObjectTemplate>(DebuggerTemplate));
    _debugger = view;
    const ScopeExit close([&] {
        if (view)
            view->DestroyImmediately();
    });
    PartWith<Text>(*view, "Card/Title", DebuggerTemplate)
        .SetText(creative ? "Creative debugger (test ads)" : "Mediation debugger (test ads)");
    Text& lines = PartWith<Text>(*view, "Card/Body/Lines", DebuggerTemplate);
    bool closed = false;
    const Subscription closing =
        PartWith<Button>(*view, "Card/AdDebuggerClose", DebuggerTemplate).Clicked().Subscribe([&closed] {
            closed = true;
        });
    while (!closed && view) {
        // Rebuilt every frame, so the list follows loads and shows while it is open.
        lines.SetText(DebuggerText(creative));
        co_await NextFrame();
    }
}

std::string DesktopAdMediationSdk::DebuggerText(bool creative) const {
    const auto onOff = [](bool on) { return on ? "on" : "off"; };
    const char* consent = !_hasUserConsent ? "not set" : *_hasUserConsent ? "given" : "refused";
    // Tells only whether a key is set and never prints it.
    std::string text = fmt::format("SDK: {}\nSDK key: {}\nUser consent: {}\nDo not sell: {}\n",
                                   _initialized ? "initialized" : "not initialized",
                                   _sdkKey.empty() ? "missing" : "set", consent, onOff(_doNotSell));
    if (creative)
        text += fmt::format("Creative debugger: {}\n", onOff(_creativeDebuggerEnabled));
    text += "\nAd units:";
    if (_units.empty())
        text += " none yet";
    // The map's order lists units by kind, then by id.
    for (const auto& [key, unit] : _units) {
        const auto& [kind, id] = key;
        // Uses State, not the unit's stored state, so that an ad on screen is listed as Showing.
        text += fmt::format("\n{} \"{}\": {}", FactsOf(kind).format, id, EnumName(State(kind, id)));
        if (creative && State(kind, id) != AdUnitState::Idle)
            text += fmt::format(", {}, {} USD an impression", Network, FactsOf(kind).revenue);
    }
    return text;
}

} // namespace Quorvane::Platform
