/*
 * Decides from stored counts and times whether to ask for a rating, asks, and stores the answer.
 * Initialize counts the session, Show tests the conditions, and Open hands the question either to
 * an alert that was set or to the coroutine RunDialog. Both ways end in Conclude, which writes the
 * answer to the preferences and raises the event. The flag _showing spans the time from Open to
 * Conclude and keeps a second prompt away.
 */
#include "Platform/Rating/DesktopRatePrompt.h"

#include "Engine/Application/Application.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Preferences/PreferenceStore.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Dates.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Platform {
namespace {

constexpr const char* TemplatePath = "platform/RatePrompt.json";

// These names are stored with the player's preferences. Renaming one loses its record: under a new
// name for the first start, the wait after the install would begin again.
constexpr const char* FirstStartKey = "RatePrompt.FirstStart";
constexpr const char* SessionsKey = "RatePrompt.Sessions";
constexpr const char* CustomEventsKey = "RatePrompt.CustomEvents";
constexpr const char* LastPostponeKey = "RatePrompt.LastPostpone";
/// Set once the player has rated or refused, after which Show no longer shows.
constexpr const char* FinalAnswerKey = "RatePrompt.FinalAnswer";

// Lets through only characters that need no escaping in the query of the store's address:
// "com.example.game_2" passes, while "a&b" and an empty id do not.
bool IsPlainIdentifier(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
}

/// Unix seconds kept as text, which a float could not hold to the second.
std::optional<double> ReadMoment(const PreferenceStore& preferences, std::string_view key) {
    // Text that does not parse as a whole number gives nothing, which callers treat as a moment
    // that was never recorded.
    const std::optional<std::int64_t> seconds = ParseInteger<std::int64_t>(preferences.GetString(key));
    return seconds ? std::optional(static_cast<double>(*seconds)) : std::nullopt;
}

} // namespace

Task<> DesktopStoreReview::RequestReview() {
    LogInfo("The desktop has no store: the review flow opens nothing and ends at once.");
    co_await NextFrame();
}

DesktopRatePrompt::DesktopRatePrompt(SceneManager& scenes, AssetLibrary& assets, PreferenceStore& preferences,
                                     const Time& time, const Application& application, IStoreReview& review)
    : _scenes(scenes),
      _assets(assets),
      _preferences(preferences),
      _time(time),
      _application(application),
      _review(review) {}

std::string DesktopRatePrompt::StoreUrl(const std::string& /*storeId*/, const std::string& applicationId) const {
    if (!IsPlainIdentifier(applicationId))
        throw ArgumentError(fmt::format("\"{}\" is no application identifier", applicationId));
    return "https://play.google.com/store/apps/details?id=" + applicationId;
}

void DesktopRatePrompt::Initialize(const RatePromptSettings& settings) {
    _settings = settings;
    // The exchange returns the old flag, so the bookkeeping below happens once per object, while
    // the settings above are replaced by each call.
    if (std::exchange(_initialized, true))
        return;
    // Kept from the first run on, since it is written only if no readable moment is stored. An
    // unreadable one is replaced by the present, and the wait after the install starts over.
    if (!ReadMoment(_preferences, FirstStartKey))
        _preferences.SetString(FirstStartKey, fmt::format("{}", static_cast<std::int64_t>(Now())));
    _preferences.Increment(SessionsKey);
}

void DesktopRatePrompt::RecordCustomEvent() {
    _preferences.Increment(CustomEventsKey);
}

// Whole Unix seconds of the engine's clock, the same unit in which the moments are stored, so that
// they can be subtracted directly.
double DesktopRatePrompt::Now() const {
    return static_cast<double>(ToUnixSeconds(_time.UtcNow()));
}

bool DesktopRatePrompt::ConditionsHold() const {
    const RatePromptConditions& terms = _settings.conditions;
    const double now = Now();
    // Without a stored start no time has passed since the install, so only a required wait of zero
    // or less is met.
    const double firstStart = ReadMoment(_preferences, FirstStartKey).value_or(now);
    const std::optional<double> lastPostpone = ReadMoment(_preferences, LastPostponeKey);
    // All limits are inclusive. With a cooldown of 86400 and a postponement at 1000000, the last
    // condition holds again from 1086400 on. A prompt never postponed has no cooldown.
    return (!terms.requiresInternet || _application.IsNetworkReachable()) &&
           _time.RealSeconds() >= terms.secondsAfterLaunch && now - firstStart >= terms.secondsAfterInstall &&
           _preferences.GetInt(SessionsKey) >= terms.minimumSessions &&
           _preferences.GetInt(CustomEventsKey) >= terms.minimumCustomEvents &&
           (!lastPostpone || now - *lastPostpone >= terms.postponeCooldownSeconds);
}

bool DesktopRatePrompt::Show() {
    if (!_initialized) {
        LogWarning("The rate prompt is not initialized, so it does not show");
        return false;
    }
    // The mere presence of the final answer's key counts, whatever its value, so "Rate" and
    // "Reject" both end the asking.
    if (_showing || _preferences.HasKey(FinalAnswerKey) || !ConditionsHold())
        return false;
    Open();
    return true;
}

void DesktopRatePrompt::ForceShow() {
    if (!_showing)
        Open();
}

void DesktopRatePrompt::Open() {
    _showing = true;
    if (_alert) {
        // The alert is shared and may outlive this prompt; the handle then makes a late answer do
        // nothing. The callback is set before Show, so that an answer given at once is not lost.
        _alert->SetOnDismiss([this, handle = Handle<DesktopRatePrompt>(this)](RatePromptAnswer answer) {
            if (handle)
                Conclude(answer);
        });
        _alert->Show();
        return;
    }
    RunDialog().Detach();
}

Task<> DesktopRatePrompt::RunDialog() {
    const Handle dialog = &_scenes.Persistent().Instantiate(_assets.Load<ObjectTemplate>(TemplatePath));
    // Covers the ways out by an exception, such as a part missing from the template. After an
    // ordinary answer the dialog is gone already, and the test of the handle skips it.
    const ScopeExit close([&] {
        if (dialog)
            dialog->DestroyImmediately();
    });
    const RatePromptTexts& texts = _settings.texts;
    const CompletionSource<RatePromptAnswer> choice;
    // The subscriptions live in the coroutine's frame, and so last through the wait for the
    // answer.
    std::vector<Subscription> buttons;
    const auto fill = [&](std::string_view path, const std::string& caption) -> SceneObject& {
        SceneObject* part = dialog->FindChild(path);
        Text* text = part ? part->FindInChildren<Text>() : nullptr;
        if (!text)
            throw DataError(fmt::format("{}: \"{}\" with a text is missing", TemplatePath, path));
        text->SetText(caption);
        part->SetActive(!caption.empty());
        return *part;
    };
    // Hidden buttons are subscribed too, so the template needs all three parts even if a caption
    // is empty.
    const auto answerWith = [&](std::string_view path, const std::string& caption, RatePromptAnswer answer) {
        buttons.push_back(fill(path, caption).Require<Button>().Clicked().Subscribe([choice, answer] {
            choice.TrySetResult(answer);
        }));
    };
    fill("Card/Title", texts.title);
    fill("Card/Message", texts.message);
    answerWith("Card/RatePromptRate", texts.rateButton, RatePromptAnswer::Rate);
    answerWith("Card/RatePromptPostpone", texts.postponeButton, RatePromptAnswer::Postpone);
    answerWith("Card/RatePromptReject", texts.rejectButton, RatePromptAnswer::Reject);
    const RatePromptAnswer answer = co_await choice.Wait();
    // Destroyed before Conclude, so that listeners to the answer find the old dialog gone and may
    // open another.
    dialog->DestroyImmediately();
    Conclude(answer);
}

void DesktopRatePrompt::Conclude(RatePromptAnswer answer) {
    // Cleared before the event is raised, so that a listener can show the prompt again from its
    // handler.
    _showing = false;
    switch (answer) {
    case RatePromptAnswer::Rate:
        // Stored before the review flow starts. The flow is detached, and the answer is raised
        // without waiting for its end.
        _preferences.SetString(FinalAnswerKey, "Rate");
        if (_settings.usesInAppReview)
            _review.RequestReview().Detach();
        else
            LogInfo("The desktop has no store; a phone would open " + _settings.storeUrl);
        break;
    case RatePromptAnswer::Postpone:
        // Overwrites the earlier postponement, so each "Later" starts the cooldown anew.
        _preferences.SetString(LastPostponeKey, fmt::format("{}", static_cast<std::int64_t>(Now())));
        break;
    case RatePromptAnswer::Reject: _preferences.SetString(FinalAnswerKey, "Reject"); break;
    }
    // Raised last, when the preferences already hold the answer.
    _answered.Raise(answer);
}

} // namespace Quorvane::Platform
