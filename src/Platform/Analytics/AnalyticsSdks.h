// The three outside analytics SDKs: one for game events, one for app events and user properties, and a crash
// reporter. Each takes what it is given as it is; the framework's wrappers decide what to pass and when.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Tasks/Task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Platform {

/// What the game-analytics SDK is set up with before it starts.
struct GameAnalyticsSettings {
    /// "android" or "ios": the one platform whose keys are filled.
    std::string platform;
    std::string gameKey;
    std::string secretKey;
    bool reportsBuildNumber = false;
    bool sendsFrameRateAverage = false;
    bool sendsLowFrameRates = false;
    bool sendsErrors = false;
    bool logsInBuilds = false;
    bool logsInEditor = false;
};

enum class ProgressionStatus { Start, Complete, Fail };
enum class GameAdAction {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};
enum class GameAdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};

/// Events of play: design events, progressions, ads and purchases. `fields` is a JSON object, or null for none.
class IGameAnalyticsSdk {
public:
    virtual ~IGameAnalyticsSdk() = default;

    virtual void ApplySettings(const GameAnalyticsSettings& settings) = 0;
    /// Has the SDK report the ad impressions that the ad-mediation SDK sees.
    virtual void ListenToAdImpressions() = 0;
    virtual void Initialize() = 0;

    virtual void TrackDesign(const std::string& name, std::optional<float> value, const Json& fields) = 0;
    /// One to three parts, most general first.
    virtual void TrackProgression(ProgressionStatus status, const std::vector<std::string>& parts,
                                  std::optional<int> score, const Json& fields) = 0;
    virtual void TrackAd(GameAdAction action, GameAdType type, const std::string& network, const std::string& placement,
                         const Json& fields) = 0;
    /// `amount` in the currency's cents.
    virtual void TrackBusiness(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType, const Json& fields) = 0;
};

/// Whether what the SDK needs on the device is there, and else why not.
enum class DependencyStatus { Available, Missing, Outdated, Disabled, Failed };

using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// App events with text parameters, and user properties.
class IMobileAnalyticsSdk {
public:
    virtual ~IMobileAnalyticsSdk() = default;

    /// Looks for what the SDK needs on the device, and mends what it can.
    virtual Task<DependencyStatus> CheckDependencies() = 0;
    /// Whether the SDK's default app has been made.
    virtual bool IsStarted() const = 0;

    virtual void LogEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// The push-messaging token, each time the device is given one.
    virtual const Event<const std::string&>& TokenReceived() const = 0;
};

/// Crash reports, and what they carry: a user id, custom keys, log lines and the errors that were caught.
class ICrashReporterSdk {
public:
    virtual ~ICrashReporterSdk() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& message) = 0;
    /// A non-fatal one.
    virtual void RecordError(const std::string& type, const std::string& message) = 0;
};

} // namespace Quorvane::Platform
