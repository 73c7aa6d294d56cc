/*
 * Turns four kinds of game event into calls on the game-analytics SDK. The public Track functions
 * wrap their arguments in a record for Send, which drops it while sending is disabled, queues it
 * before Init, and otherwise hands it to the Track overload for its kind. Init applies the
 * consent, starts the SDK and then sends the queue, oldest first. Flags, queue and settings share
 * one State in the runtime. Prepare fills in the keys that the SDK is given, so it belongs before
 * Init.
 */
#include "Framework/Analytics/GameMetricsWrapper.h"

#include "Engine/Core/Names.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Utf8.h"
#include "Framework/Analytics/AnalyticsValues.h"
#include "Framework/Analytics/ProgressionEvent.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Platform/Analytics/AnalyticsSdks.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <ranges>

namespace Quorvane::Framework::GameMetricsWrapper {
namespace {

constexpr std::string_view Tag = "GameMetricsWrapper";
constexpr std::string_view RemoveString = "up.";
constexpr std::string_view IllegalChar = ".";

using Fields = std::optional<AnalyticsParameters>;

struct DesignEvent {
    std::string eventName;
    std::optional<float> eventValue;
    Fields customFields;
};

struct ProgressEvent {
    Platform::ProgressionStatus status;
    std::string progress;
    std::optional<int> score;
    Fields customFields;
};

struct AdEvent {
    AdAction adAction;
    AdType adType;
    std::string mediationType;
    std::string placement;
    Fields customFields;
};

struct BusinessEvent {
    std::string currency;
    int amount;
    std::string itemType;
    std::string itemID;
    std::string cartType;
    Fields customFields;
};

using EventRecord = std::variant<DesignEvent, ProgressEvent, AdEvent, BusinessEvent>;

struct State {
    bool initialized = false;
    // True before any consent is known, so that early events are queued and not lost.
    bool enabled = true;
    std::deque<EventRecord> pendingEvents;
    Platform::GameAnalyticsSettings settings;
};

State& Current() {
    return Runtime::Current().Local<State>();
}

// Null where no such SDK is bound, which each use below checks for.
Platform::IGameAnalyticsSdk* Sdk() {
    return Runtime::Current().Services().TryResolve<Platform::IGameAnalyticsSdk>();
}

// Missing fields give null, an empty list gives {}. Each value is parsed back from its JSON text,
// so a number stays a number and a text a string. Of two equal keys the later one wins.
Json FieldsJson(const Fields& fields) {
    if (!fields)
        return nullptr;
    Json object = Json::object();
    for (const auto& [key, value] : *fields)
        object[key] = ParseJson(JsonText(value));
    return object;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The search restarts from the beginning after each cut, so an "up." that a cut creates goes too:
// "uup.p.x" becomes "up.x" and then "x". Each cut shortens the text, so the loop ends.
std::string WithoutRemoveString(std::string text) {
    for (std::size_t at = text.find(RemoveString); at != std::string::npos; at = text.find(RemoveString))
        text.erase(at, RemoveString.size());
    return text;
}

bool MentionsRemoveString(const AnalyticsParameters& fields) {
    return std::ranges::any_of(fields, [](const auto& entry) {
        return Contains(entry.first, RemoveString) || Contains(PlainText(entry.second), RemoveString);
    });
}

/// Without "up." in keys and texts, and without the entries that still hold a dot. Nothing when cleaning fails.
std::optional<AnalyticsParameters> Cleaned(const AnalyticsParameters& fields) {
    // Values come out as texts: {"up.level": 3, "rate": 1.5} becomes {"level": "3"}, since the 1.5
    // holds a dot.
    AnalyticsParameters cleaned;
    for (const auto& [key, value] : fields) {
        const std::string cleanKey = WithoutRemoveString(key);
        if (Contains(cleanKey, IllegalChar))
            continue;
        // One null value gives up the cleaning of all fields, unless its key still holds a dot and
        // was skipped above.
        if (std::holds_alternative<std::monostate>(value)) {
            OrbinLog::Log(Tag, fmt::format("The field {} has no value", key));
            return std::nullopt;
        }
        const std::string cleanText = WithoutRemoveString(PlainText(value));
        if (Contains(cleanText, IllegalChar))
            continue;
        // "up.a" and "a" both end up as "a", and then the cleaning fails as a whole.
        if (std::ranges::find(cleaned, cleanKey, &AnalyticsParameters::value_type::first) != cleaned.end()) {
            OrbinLog::Log(Tag, fmt::format("Two fields are named {} once cleaned", cleanKey));
            return std::nullopt;
        }
        cleaned.emplace_back(cleanKey, cleanText);
    }
    return cleaned;
}

void Track(const DesignEvent& event, Platform::IGameAnalyticsSdk& sdk) {
    Fields fields = event.customFields;
    // Fields that nowhere mention "up." skip the cleaning, so their dots and number types stay.
    // When cleaning fails, the fields go out as they came.
    if (fields && MentionsRemoveString(*fields)) {
        if (std::optional<AnalyticsParameters> cleaned = Cleaned(*fields))
            fields = std::move(cleaned);
    }
    sdk.TrackDesign(event.eventName, event.eventValue, FieldsJson(fields));
}

/// Empty parts are kept, so an empty text is one empty part.
std::vector<std::string> PartsOf(const std::string& progress) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each round takes the text up to the next bar, and the rest is added after the loop: "a||b"
    // gives "a", "" and "b", and "a|" ends in an empty part.
    for (std::size_t bar = progress.find('|'); bar != std::string::npos; bar = progress.find('|', start)) {
        parts.push_back(progress.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(progress.substr(start));
    return parts;
}

void Track(const ProgressEvent& event, Platform::IGameAnalyticsSdk& sdk) {
    std::vector<std::string> parts = PartsOf(event.progress);
    for (std::string& part : parts) {
        const std::size_t length = Utf8::Length(part);
        // A part that is too long is shortened and still sent, whereas too many parts drop the
        // whole event below.
        if (length > MaxProgressionKeyCharLength) {
            OrbinLog::LogWarning(
                Tag, fmt::format("Progression Key Length is {}! Limit is {}", length, MaxProgressionKeyCharLength));
            part = Utf8::Prefix(part, MaxProgressionKeyCharLength);
        }
    }
    // Four parts, as in "a|b|c|d", are one too many. There is no check for zero, because PartsOf
    // returns at least one part.
    if (parts.size() > 3) {
        OrbinLog::LogWarning(
            Tag, fmt::format("Progressions Length: {}! Progressions Length must be 1 or 2 or 3", parts.size()));
        return;
    }
    sdk.TrackProgression(event.status, parts, event.score, FieldsJson(event.customFields));
}

// Carries a value from one enum to another by its number. 1 to 6 keep their number and the rest
// become Undefined, so AdType::Banner (6) passes, while Portfolio (7) and AppOpen (8) do not.
template <class Known, class Given>
Known Known1To6(Given value) {
    const int number = static_cast<int>(value);
    return number >= 1 && number <= 6 ? static_cast<Known>(number) : Known::Undefined;
}

void Track(const AdEvent& event, Platform::IGameAnalyticsSdk& sdk) {
    sdk.TrackAd(Known1To6<Platform::GameAdAction>(event.adAction), Known1To6<Platform::GameAdType>(event.adType),
                event.mediationType, event.placement, FieldsJson(event.customFields));
}

void Track(const BusinessEvent& event, Platform::IGameAnalyticsSdk& sdk) {
    sdk.TrackBusiness(event.currency, event.amount, event.itemType, event.itemID, event.cartType,
                      FieldsJson(event.customFields));
}

/// The SDK's troubles are logged, and go no further.
void Track(const EventRecord& record) {
    try {
        // The visit picks the overload by the kind of event. With no SDK bound the record is
        // dropped.
        if (Platform::IGameAnalyticsSdk* sdk = Sdk())
            std::visit([sdk](const auto& event) { Track(event, *sdk); }, record);
    } catch (const std::exception& error) {
        OrbinLog::Log(Tag, error.what());
    }
}

// The RecordJson overloads serve only the log line in Send, so they show the fields as given,
// before any cleaning, and write a missing number as null.
Json RecordJson(const DesignEvent& event) {
    return {{"eventName", event.eventName},
            {"eventValue", event.eventValue ? Json(*event.eventValue) : Json()},
            {"customFields", FieldsJson(event.customFields)}};
}

Json RecordJson(const ProgressEvent& event) {
    return {{"status", EnumName(event.status)},
            {"progress", event.progress},
            {"score", event.score ? Json(*event.score) : Json()},
            {"customFields", FieldsJson(event.customFields)}};
}

Json RecordJson(const AdEvent& event) {
    return {{"adAction", EnumName(event.adAction)},
            {"adType", EnumName(event.adType)},
            {"mediationType", event.mediationType},
            {"placement", event.placement},
            {"customFields", FieldsJson(event.customFields)}};
}

Json RecordJson(const BusinessEvent& event) {
    return {{"currency", event.currency}, {"amount", event.amount},
            {"itemType", event.itemType}, {"itemID", event.itemID},
            {"cartType", event.cartType}, {"customFields", FieldsJson(event.customFields)}};
}

// The names follow the order of the alternatives in EventRecord, because index() picks among them.
// A new alternative needs its name at the same place, or at() throws.
std::string_view KindOf(const EventRecord& record) {
    static constexpr std::array<std::string_view, 4> Kinds = {"Design", "Progression", "Ad", "Business"};
    return Kinds.at(record.index());
}

void Send(EventRecord record) {
    State& state = Current();
    if (!state.enabled)
        return;
    // Built before the branches, because queueing moves the record away.
    const std::string text = std::visit([](const auto& event) { return ToJsonText(RecordJson(event)); }, record);
    if (state.initialized) {
        OrbinLog::Log(Tag, fmt::format("{} event sent: {}", KindOf(record), text));
        Track(record);
    } else {
        OrbinLog::Log(Tag, fmt::format("{} event queued: {}", KindOf(record), text));
        state.pendingEvents.push_back(std::move(record));
    }
}

// Quit counts as a failure and Skip as a completion. A missing type, or another text such as
// "Retry", gives Start.
Platform::ProgressionStatus StatusOf(const std::optional<std::string>& progressionType) {
    if (progressionType == "Fail" || progressionType == "Quit")
        return Platform::ProgressionStatus::Fail;
    if (progressionType == "Success" || progressionType == "Skip")
        return Platform::ProgressionStatus::Complete;
    return Platform::ProgressionStatus::Start;
}

void ApplySettings() {
    if (Platform::IGameAnalyticsSdk* sdk = Sdk())
        sdk->ApplySettings(Current().settings);
}

} // namespace

void Prepare(const OrbinFrameworkSettings& settings) {
    OrbinLog::Log(Tag, "Preparing the game-analytics SDK");
    Platform::GameAnalyticsSettings& sdkSettings = Current().settings;
    sdkSettings.platform = Application::Platform() == RuntimePlatform::IPhonePlayer ? "ios" : "android";
    sdkSettings.gameKey = std::string(Strings::Trim(settings.gameAnalyticsKeys.gameKey.Value()));
    sdkSettings.secretKey = std::string(Strings::Trim(settings.gameAnalyticsKeys.secretKey.Value()));
    sdkSettings.reportsBuildNumber = true;
    // SetConsent overwrites these three, so they stay off until consent is given. A Prepare that
    // came after it would switch them off again.
    sdkSettings.sendsFrameRateAverage = false;
    sdkSettings.sendsLowFrameRates = false;
    sdkSettings.sendsErrors = false;
    sdkSettings.logsInBuilds = false;
    sdkSettings.logsInEditor = false;
    ApplySettings();
}

// Returns whether the wrapper is initialized. Refused consent on the first call gives false, and a
// later call with consent can still start the SDK. Once started, further calls only apply the
// consent and return true, even when it is refused.
bool Init(bool consent, bool /*isAdvertiserTrackingEnabled*/) {
    State& state = Current();
    SetConsent(consent);
    if (!state.enabled || state.initialized)
        return state.initialized;
    if (Platform::IGameAnalyticsSdk* sdk = Sdk()) {
        sdk->ListenToAdImpressions();
        sdk->Initialize();
    }
    OrbinLog::Log(Tag, fmt::format("Sending {} pending events", state.pendingEvents.size()));
    while (!state.pendingEvents.empty()) {
        const EventRecord record = std::move(state.pendingEvents.front());
        state.pendingEvents.pop_front();
        Track(record);
    }
    // Set once the queue is empty, so an event tracked while it is being sent joins the end and
    // goes out in its turn. It is set without a bound SDK as well.
    state.initialized = true;
    return true;
}

bool IsInitialized() {
    return Current().initialized;
}

void SetConsent(bool consent) {
    State& state = Current();
    state.enabled = consent;
    // Queued events are gone for good: consent given later lets through only what is tracked from
    // then on.
    if (!consent)
        state.pendingEvents.clear();
    state.settings.sendsFrameRateAverage = consent;
    state.settings.sendsLowFrameRates = consent;
    state.settings.sendsErrors = consent;
    ApplySettings();
    OrbinLog::Log(Tag, fmt::format("{} game analytics, consent: {}", consent ? "Enabling" : "Disabling", consent));
}

void TrackDesignEvent(const std::string& eventName, std::optional<float> eventValue, Fields customFields) {
    // The record holds its own copies of the arguments, since it may wait in the queue long after
    // the call.
    Send(DesignEvent{eventName, eventValue, std::move(customFields)});
}

void TrackProgressEvent(const ProgressionEvent& progressionEvent, const std::string& progress, std::optional<int> score,
                        Fields customFields) {
    // Of the progression event only its type is used, for the status. The progress text is split
    // and checked on sending, so a queued event with too many parts is dropped only then.
    Send(ProgressEvent{StatusOf(progressionEvent.progressionType), progress, score, std::move(customFields)});
}

void TrackAdEvent(AdAction adAction, AdType adType, const std::string& mediationType, const std::string& placement,
                  Fields customFields) {
    // The enums are kept as given and narrowed on sending, so the log can name an ad type that
    // reaches the SDK as Undefined.
    Send(AdEvent{adAction, adType, mediationType, placement, std::move(customFields)});
}

void TrackBusinessEvent(const std::string& currency, int amount, const std::string& itemType, const std::string& itemID,
                        const std::string& cartType, Fields customFields) {
    Send(BusinessEvent{currency, amount, itemType, itemID, cartType, std::move(customFields)});
}

} // namespace Quorvane::Framework::GameMetricsWrapper
