/*
 * Fans game events, level results, ad showings, purchases and user properties out to several
 * analytics services; which of them hear a call differs from method to method. LoadInitAsync
 * prepares the services, subscribes to purchases and to OnTrackEvent, and lets Tick start
 * counting. The TrackEvent overloads refresh the internet status before they send. OnGameStarted
 * opens a timer in _durations, Tick advances it, and OnGamePlayed closes it to fill in the level's
 * duration. The mediation callbacks meet in TrackImpression, which sends an event and then raises
 * OnImpressionTracked.
 */
#include "Framework/Analytics/OrbinAnalytics.h"

#include "Engine/Application/Application.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Text/Strings.h"
#include "Engine/Time/Time.h"
#include "Framework/Analytics/AnalyticsValues.h"
#include "Framework/Analytics/CrashReporterWrapper.h"
#include "Framework/Analytics/DayIndexTracker.h"
#include "Framework/Analytics/GameMetricsWrapper.h"
#include "Framework/Analytics/MobileAnalyticsWrapper.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IAppConfigurationProvider.h"
#include "Framework/Providers/IHalvexAnalyticsProvider.h"
#include "Framework/Providers/IIAPProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Quorvane::Framework {
namespace {

bool HasKey(const AnalyticsParameters& parameters, std::string_view key) {
    return std::ranges::find(parameters, key, &AnalyticsParameters::value_type::first) != parameters.end();
}

// Replaces the value where the key already stands and appends it otherwise, so no key is added
// twice. A doubled key would make TextParameters in MobileAnalyticsWrapper throw, and the event
// would be lost there.
void Put(AnalyticsParameters& parameters, const std::string& key, AnalyticsValue value) {
    const auto existing = std::ranges::find(parameters, key, &AnalyticsParameters::value_type::first);
    if (existing == parameters.end())
        parameters.emplace_back(key, std::move(value));
    else
        existing->second = std::move(value);
}

/// `extras` after `parameters`. A key of the event's own may not come again.
AnalyticsParameters WithExtras(AnalyticsParameters parameters, const AnalyticsParameters& extras) {
    for (const auto& [key, value] : extras) {
        // Checked against the growing list, so an extra that repeats an earlier extra throws as
        // well.
        if (HasKey(parameters, key))
            throw ArgumentError(fmt::format("The extra {} repeats a parameter of the event", key));
        parameters.emplace_back(key, value);
    }
    return parameters;
}

/// Truncated toward zero; a share beyond an int is the int nearest to it.
int StoreShareInCents(double price, float storeCut) {
    // Counted exactly from the price's micros and the cut's seven significant digits, wherever both fit in 64 bits,
    // which any real price and cut do.
    if (std::abs(price) < 1e12 && std::abs(storeCut) < 1e11) {
        // Rounding to whole units removes the float's error before the cut is applied. 0.7f is
        // slightly under 0.7, so a price of 10 computed in floating point would truncate to 699
        // cents. Here 10,000,000 times 7,000,000 is 70,000,000,000,000, and the division below
        // gives 700.
        const __int128 priceMicros = std::llround(price * 1e6);
        const __int128 cutTenMillionths = std::llround(static_cast<double>(storeCut) * 1e7);
        // The product can come near 1e36, past 64 bits but within 128. Integer division drops the
        // fraction toward zero: 4.99 at 0.7 is 349.3 cents and gives 349, and -4.99 gives -349.
        const __int128 cents = priceMicros * cutTenMillionths / 100'000'000'000; // 100 / 1e6 / 1e7
        return static_cast<int>(std::clamp<__int128>(cents, INT32_MIN, INT32_MAX));
    }
    // Finite or infinite, never NaN: neither factor is infinite.
    const double cents = price * (100.0 * storeCut);
    // The clamp must come before the cast, because casting a double outside int's range is
    // undefined. An infinite product ends at INT32_MAX or INT32_MIN by its sign.
    return static_cast<int>(
        std::clamp(std::trunc(cents), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

bool IsEmptyEntry(const std::pair<std::string, AnalyticsValue>& entry) {
    return entry.first.empty() || std::holds_alternative<std::monostate>(entry.second) ||
           PlainText(entry.second).empty();
}

} // namespace

OrbinAnalytics::OrbinAnalytics(const OrbinFrameworkSettings& settings, DayIndexTracker& dayIndexTracker,
                               IHalvexAnalyticsProvider& halvexAnalytics, IAppConfigurationProvider& appConfiguration,
                               IIAPProvider& purchases, const OrbinFrameworkConfigs& configs,
                               const Application& application, Preferences& preferences, const Time& time)
    : _settings(settings),
      _dayIndexTracker(dayIndexTracker),
      _halvexAnalytics(halvexAnalytics),
      _appConfiguration(appConfiguration),
      _purchases(purchases),
      _configs(configs),
      _application(application),
      _preferences(preferences),
      _time(time) {
    // Subscribed in the constructor and not in LoadInitAsync, so a config set before start-up
    // still updates the property, and a restart adds no second subscription.
    Keep(_appConfiguration.OnConfigSet().Subscribe(
        [this] { SetUserProperty("app_config_hash", _appConfiguration.GetConfigsHashcode(), false); }));
}

Task<> OrbinAnalytics::LoadInitAsync() {
    // The time must be stored before SetLoadUserProperties reads it back as
    // custom_first_open_time; otherwise a new user would be reported with an older value or "0".
    if (OrbinFrameworkData::IsNewUser())
        StoreFirstOpenTime();
    CrashReporterWrapper::InitKeys(true);
    CrashReporterWrapper::SetCustomKey("OrbinFrameworkAppVersion", _application.Version());
    GameMetricsWrapper::Prepare(_settings);
    // A failed start of game metrics is logged and the rest goes on, so the subscriptions, the
    // user properties and the ready flag do not depend on it. Init comes before
    // SendReachDayEvents, whose design events would otherwise wait in the queue.
    try {
        GameMetricsWrapper::Init(true, true);
    } catch (const std::exception& error) {
        OrbinLog::LogError(Tag, error.what());
    }
    SendReachDayEvents();
    // Replaced at every start-up, so that a purchase is tracked once however often the framework restarts.
    _purchaseSubscription = _purchases.OnPurchaseComplete.Subscribe([this](const PurchaseData& purchase, bool) {
        if (purchase.status == OrbinPurchaseStatus::Succeeded)
            TrackPurchase(purchase);
    });
    // Assigning the member drops the former subscription, so a restart does not track each name
    // twice.
    _trackEventSubscription = OrbinFrameworkData::OnTrackEvent().Subscribe(
        [this](std::string_view eventName) { TrackEvent(std::string(eventName)); });
    _canCount = true;
    SetLoadUserProperties();
    CheckInternetStatus();
    _isReady = true;
    return CompletedTask();
}

// Only the game-analytics SDK hears of purchases: the store's share, in whole cents.
void OrbinAnalytics::TrackPurchase(const PurchaseData& purchase) {
    const float storeCut = _configs.Data().storeCut;
    // StoreShareInCents needs finite input: a NaN would pass through its clamp and make the cast
    // to int undefined.
    if (!std::isfinite(purchase.price) || !std::isfinite(storeCut)) {
        OrbinLog::LogError(
            Tag, fmt::format("The purchase of {} has no finite price or store cut, and is not tracked", purchase.name));
        return;
    }
    GameMetricsWrapper::TrackBusinessEvent(purchase.currencyCode, StoreShareInCents(purchase.price, storeCut), "null",
                                           purchase.name.empty() ? "null" : purchase.name, "null", std::nullopt);
}

void OrbinAnalytics::StoreFirstOpenTime() {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(_time.UtcNow().time_since_epoch()).count();
    _preferences.SetString(DayIndexTracker::FirstOpenTimeKey, std::to_string(seconds));
}

void OrbinAnalytics::SendReachDayEvents() {
    for (const ReachDayEvent& row : _dayIndexTracker.Initialize())
        TrackEvent(fmt::format("reach_day_{}", row.dayIndex));
}

void OrbinAnalytics::SetLoadUserProperties() {
    SetUserProperty("is_new_user", OrbinFrameworkData::IsNewUser() ? 1 : 0, false);
    SetUserProperty("dev_mode", false, false);
    SetUserProperty("custom_first_open_time", FirstOpenTime(), false);
    // There is no advertising identifier to report.
    SetUserProperty("idfa", std::string("null"), false);
    const std::string deviceId = _application.DeviceId();
    SetUserProperty("idfv", deviceId.empty() ? std::string("null") : deviceId, false);
}

void OrbinAnalytics::CheckInternetStatus() {
    // The desktop's network stands for a phone's local-area one.
    std::string status = _application.IsNetworkReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable";
    // TrackEvent comes through here each time, so an unchanged status must end here. Otherwise
    // each event would set the property again in three services.
    if (status == _lastInternetStatus)
        return;
    _lastInternetStatus = status;
    SetUserProperty("internet_status", status, false);
}

void OrbinAnalytics::Tick() {
    if (!_canCount)
        return;
    for (CustomDuration& duration : std::views::reverse(_durations))
        duration.Tick(_time.Delta());
}

// Stops only the names from OnTrackEvent. The purchase subscription and _canCount stay as they
// are, so purchases are still tracked and Tick still counts afterwards.
void OrbinAnalytics::Dispose() {
    _trackEventSubscription = {};
    _isReady = false;
}

std::string OrbinAnalytics::FirstOpenTime() const {
    return _preferences.GetString(DayIndexTracker::FirstOpenTimeKey, "0");
}

void OrbinAnalytics::SetConsent(bool consent) {
    GameMetricsWrapper::SetConsent(consent);
    MobileAnalyticsWrapper::SetConsent(consent);
}

void OrbinAnalytics::TrackEvent(const std::string& eventName) {
    if (eventName.empty())
        OrbinLog::LogError(Tag, "Event name can not be null or empty!");
    CheckInternetStatus();
    GameMetricsWrapper::TrackDesignEvent(eventName, std::nullopt, std::nullopt);
    MobileAnalyticsWrapper::LogAppEvent(eventName);
    _halvexAnalytics.TrackEvent(eventName);
    OrbinLog::Log(Tag, "Tracking Regular Event : " + eventName);
}

void OrbinAnalytics::TrackEvent(const std::string& eventName, AnalyticsParameters& parameters) {
    if (eventName.empty())
        OrbinLog::LogError(Tag, "Event name can not be null or empty!");
    // remove_if moves the kept entries to the front in their order and returns the leftover tail.
    // Entries in the tail may be moved-from, so only their number is used, for one error each. Of
    // five entries with two empty ones, three stay and two errors are logged.
    const auto removed = std::ranges::remove_if(parameters, IsEmptyEntry);
    for (std::size_t i = 0; i < removed.size(); ++i)
        OrbinLog::LogError(Tag, "Event parameters can not be null or empty!");
    parameters.erase(removed.begin(), removed.end());
    parameters = WithJsonTexts(std::move(parameters));
    CheckInternetStatus();
    GameMetricsWrapper::TrackDesignEvent(eventName, std::nullopt, parameters);
    MobileAnalyticsWrapper::LogAppEvent(eventName, parameters);
    _halvexAnalytics.TrackEvent(eventName, parameters);
    std::string line = "Tracking Regular Event : " + eventName;
    for (const auto& [key, value] : parameters)
        line += fmt::format("\n  ***** {} : {}", key, PlainText(value));
    OrbinLog::Log(Tag, line);
}

void OrbinAnalytics::TrackLogProgress(const std::string& progress, int status) {
    const AnalyticsParameters parameters = {{"progress_name", progress}, {"progress_status", status}};
    // Sent directly and not through TrackEvent, because the status also goes as the design event's
    // numeric value, which TrackEvent leaves out. The internet status is therefore not checked
    // here.
    GameMetricsWrapper::TrackDesignEvent("log_progress", static_cast<float>(status), parameters);
    MobileAnalyticsWrapper::LogAppEvent("log_progress", parameters);
    _halvexAnalytics.TrackEvent("log_progress", parameters);
}

void OrbinAnalytics::TrackProgression(const std::string& eventName, const ProgressionEvent& progressionEvent) {
    OrbinLog::Log(Tag, "# Progression # " + progressionEvent.ToString());
    AnalyticsParameters parameters = {{"progression01", Strings::ToLower(progressionEvent.progression01)},
                                      {"progression02", Strings::ToLower(progressionEvent.progression02)},
                                      {"progression_value", Strings::ToLower(progressionEvent.ProgressionValue())}};
    for (const auto& [key, value] : progressionEvent.NonNumericEventParams())
        Put(parameters, key, value);
    TrackEvent(eventName, std::move(parameters));
    // Game metrics hears of a progression twice: as TrackEvent's design event with lowered texts,
    // and as this progress event, where progression02 keeps its letter case and is split on '|'.
    GameMetricsWrapper::TrackProgressEvent(progressionEvent, progressionEvent.progression02, std::nullopt,
                                           std::nullopt);
}

void OrbinAnalytics::TrackCrash(const std::exception& error) {
    CrashReporterWrapper::LogException(error);
}

void OrbinAnalytics::LogPostInstallEvent(const std::string& eventName) {
    _halvexAnalytics.LogPostInstallEvent(eventName);
}

void OrbinAnalytics::SetUserProperty(const std::string& property, const AnalyticsValue& value, bool refreshCatalog) {
    // A missing value is sent as the text "null", while SetUserProperties leaves such an entry
    // out.
    const std::string text =
        JsonText(std::holds_alternative<std::monostate>(value) ? AnalyticsValue(std::string("null")) : value);
    MobileAnalyticsWrapper::SetUserProperty(property, text);
    CrashReporterWrapper::SetCustomKey(property, text);
    _halvexAnalytics.SetUserProperty(property, text, refreshCatalog);
    OrbinLog::Log(Tag, fmt::format("Setting User Property : {}  *****  {}", property, text));
}

void OrbinAnalytics::SetUserProperties(const AnalyticsParameters& properties, bool refreshCatalog) {
    // Converted first, so that the three services get the same texts. An entry with an empty key
    // or no value is skipped without a log line.
    AnalyticsParameters texts;
    for (const auto& [key, value] : properties) {
        if (!key.empty() && !std::holds_alternative<std::monostate>(value))
            texts.emplace_back(key, JsonText(value));
    }
    for (const auto& [key, text] : texts) {
        MobileAnalyticsWrapper::SetUserProperty(key, PlainText(text));
        CrashReporterWrapper::SetCustomKey(key, PlainText(text));
    }
    _halvexAnalytics.SetUserProperties(texts, refreshCatalog);
    OrbinLog::Log(Tag, "Setting User Properties : " + ObjectText(texts));
}

void OrbinAnalytics::SetCurrentScene(const std::string& scene) {
    // The two services get different event names for a scene change: SetSceneView logs
    // screen_view, the provider gets screen_changed.
    MobileAnalyticsWrapper::SetSceneView(scene);
    _halvexAnalytics.TrackEvent("screen_changed", {{"screen_name", scene}});
}

bool OrbinAnalytics::IsValid(const GameEvent& gameEvent) const {
    if (!gameEvent.levelId.empty())
        return true;
    OrbinLog::LogError(Tag, "gameEvent can not be null or empty!");
    return false;
}

void OrbinAnalytics::OnGameStarted(GameEvent& gameEvent) {
    if (!IsValid(gameEvent))
        return;
    // The crash keys come first, so an error reported during the tracking below already carries
    // this level.
    SetLevelId(gameEvent.levelIndex, gameEvent.levelId);
    // Each row with this index sends an event, so two rows for level 7 send reach_level_7 twice.
    for (const ReachLevelEvent& row : _settings.reachLevelEvents) {
        if (row.levelIndex == gameEvent.levelIndex)
            TrackEvent(fmt::format("reach_level_{}", gameEvent.levelIndex));
    }
    // Opens the timer that OnGamePlayed looks up by the same index and id. A level started again
    // without an end gets a second timer.
    _durations.push_back({gameEvent.levelIndex, gameEvent.levelId});
    TrackProgression("custom_level_start", gameEvent);
}

void OrbinAnalytics::OnGamePlayed(GameEvent& gameEvent) {
    if (!IsValid(gameEvent))
        return;
    const CustomDuration wanted{gameEvent.levelIndex, gameEvent.levelId};
    // Searches from the newest timer back, so after two starts of one level the later one is
    // closed and its time is used. The earlier one stays open.
    const auto open = std::ranges::find_if(std::views::reverse(_durations),
                                           [&](const CustomDuration& timer) { return timer.IsEqual(wanted); });
    if (open != std::views::reverse(_durations).end()) {
        // A positive duration from the caller wins over the timer. The timer must be read before
        // the erase, which invalidates open.
        if (gameEvent.duration <= 0)
            gameEvent.duration = open->duration;
        // A reverse iterator's base() points one past its element, so one more step is needed to
        // erase the right timer. With the match at index 1, open.base() is at index 2 and
        // std::next(open).base() at index 1.
        _durations.erase(std::next(open).base());
    } else if (gameEvent.duration <= 0) {
        gameEvent.duration = 0;
    }
    TrackProgression("custom_level_end", gameEvent);
}

void OrbinAnalytics::SetLevelId(int levelIndex, const std::string& levelId) {
    CrashReporterWrapper::SetLevelIdKey(levelId);
    CrashReporterWrapper::SetLevelKey(std::to_string(levelIndex));
}

// The ad handlers that take an ImpressionData send one ad event to game metrics alone. Each fixes
// the action and the format itself, so impression.adType is not read.
void OrbinAnalytics::OnBannerShow(const ImpressionData& impression) {
    GameMetricsWrapper::TrackAdEvent(AdAction::Show, AdType::Banner, impression.mediationType, impression.placement,
                                     std::nullopt);
}

void OrbinAnalytics::OnBannerClick(const ImpressionData& impression) {
    GameMetricsWrapper::TrackAdEvent(AdAction::Clicked, AdType::Banner, impression.mediationType, impression.placement,
                                     std::nullopt);
}

void OrbinAnalytics::OnInterstitialShown(const ImpressionData& impression) {
    GameMetricsWrapper::TrackAdEvent(AdAction::Show, AdType::Interstitial, impression.mediationType,
                                     impression.placement, std::nullopt);
}

void OrbinAnalytics::OnInterstitialClicked(const ImpressionData& impression) {
    GameMetricsWrapper::TrackAdEvent(AdAction::Clicked, AdType::Interstitial, impression.mediationType,
                                     impression.placement, std::nullopt);
}

// Unlike the overload that takes an ImpressionData, this one goes through TrackEvent. An extra
// named placement throws before anything is sent.
void OrbinAnalytics::OnRewardedShown(const std::string& placement, const AnalyticsParameters& extras) {
    TrackEvent("rewarded_trigger", WithExtras({{"placement", placement}}, extras));
}

void OrbinAnalytics::OnRewardedShown(const ImpressionData& impression) {
    GameMetricsWrapper::TrackAdEvent(AdAction::Show, AdType::RewardedVideo, impression.mediationType,
                                     impression.placement, std::nullopt);
}

void OrbinAnalytics::OnRewardedClicked(const ImpressionData& impression) {
    GameMetricsWrapper::TrackAdEvent(AdAction::Clicked, AdType::RewardedVideo, impression.mediationType,
                                     impression.placement, std::nullopt);
}

void OrbinAnalytics::OnAppOpenShown(const ImpressionData& impression) {
    GameMetricsWrapper::TrackAdEvent(AdAction::Show, AdType::AppOpen, impression.mediationType, impression.placement,
                                     std::nullopt);
}

void OrbinAnalytics::OnAppOpenClicked(const ImpressionData& impression) {
    GameMetricsWrapper::TrackAdEvent(AdAction::Clicked, AdType::AppOpen, impression.mediationType, impression.placement,
                                     std::nullopt);
}

void OrbinAnalytics::OnPortfolioShown(const std::string& placement) {
    TrackEvent("portfolio_trigger", {{"placement", placement}});
}

void OrbinAnalytics::OnMediationImpressionTracked(double revenue, const std::string& networkName,
                                                  const std::string& /*adUnitId*/, const std::string& adType,
                                                  const std::string& /*placement*/, const std::string& placementName,
                                                  const AnalyticsParameters& extras) {
    TrackImpression(revenue, networkName, adType, placementName, extras);
}

void OrbinAnalytics::OnSecondaryMediationImpressionTracked(double revenue, const std::string& networkName,
                                                           const std::string& adUnit, const std::string& /*placement*/,
                                                           const std::string& placementName,
                                                           const AnalyticsParameters& extras) {
    TrackImpression(revenue, networkName, adUnit, placementName, extras);
}

void OrbinAnalytics::OnHalvexImpressionTracked(double revenue, const std::string& networkName,
                                               const std::string& adUnit, const std::string& /*placement*/,
                                               const std::string& placementName, const AnalyticsParameters& extras) {
    TrackImpression(revenue, networkName, adUnit, placementName, extras);
}

void OrbinAnalytics::TrackImpression(double revenue, const std::string& networkName, const std::string& adType,
                                     const std::string& placementName, const AnalyticsParameters& extras) {
    // The extras are merged before the send and the raise, so a repeated key such as revenue
    // throws and no subscriber hears of the showing.
    TrackEvent(
        "custom_ad_impression",
        WithExtras(
            {{"ad_type", adType}, {"revenue", revenue}, {"networkName", networkName}, {"placement", placementName}},
            extras));
    // mediationType is not set here and stays empty, so subscribers cannot tell the mediation
    // platform from it.
    OnImpressionTracked.Raise(ImpressionData{.adType = adType,
                                             .revenue = revenue,
                                             .networkName = networkName,
                                             .placement = placementName,
                                             .extras = extras});
}

} // namespace Quorvane::Framework
