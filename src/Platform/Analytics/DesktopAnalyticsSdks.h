// The analytics SDKs of the desktop build. They send nothing anywhere: each writes what it is given to its own file,
// analytics/<sdk>.jsonl in the data folder, where a test or a curious developer can read it. Each line is an object
// whose "call" names what was asked.
#pragma once

#include "Platform/Analytics/AnalyticsSdks.h"
#include "Platform/Analytics/JsonLinesFile.h"

namespace Quorvane::Platform {

/// The file of one SDK, as these write it: empty when there is no data folder.
std::filesystem::path AnalyticsLogPath(const std::filesystem::path& dataFolder, std::string_view sdk);

class DesktopGameAnalyticsSdk final : public IGameAnalyticsSdk {
public:
    static constexpr std::string_view Name = "game-analytics";

    explicit DesktopGameAnalyticsSdk(const std::filesystem::path& dataFolder)
        : _file(AnalyticsLogPath(dataFolder, Name)) {}

    void ApplySettings(const GameAnalyticsSettings& settings) override;
    void ListenToAdImpressions() override;
    void Initialize() override;
    void TrackDesign(const std::string& name, std::optional<float> value, const Json& fields) override;
    void TrackProgression(ProgressionStatus status, const std::vector<std::string>& parts, std::optional<int> score,
                          const Json& fields) override;
    void TrackAd(GameAdAction action, GameAdType type, const std::string& network, const std::string& placement,
                 const Json& fields) override;
    void TrackBusiness(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                       const std::string& cartType, const Json& fields) override;

private:
    JsonLinesFile _file;
};

/// Its dependencies are always there.
class DesktopMobileAnalyticsSdk final : public IMobileAnalyticsSdk {
public:
    static constexpr std::string_view Name = "mobile-analytics";

    explicit DesktopMobileAnalyticsSdk(const std::filesystem::path& dataFolder)
        : _file(AnalyticsLogPath(dataFolder, Name)) {}

    Task<DependencyStatus> CheckDependencies() override;
    bool IsStarted() const override { return true; }
    void LogEvent(const std::string& name, const TextParameters& parameters) override;
    void LogEvent(const std::string& name) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCollectionEnabled(bool enabled) override;
    /// A desktop is never given a push-messaging token.
    const Event<const std::string&>& TokenReceived() const override { return _tokenReceived; }

private:
    JsonLinesFile _file;
    Event<const std::string&> _tokenReceived;
};

class DesktopCrashReporterSdk final : public ICrashReporterSdk {
public:
    static constexpr std::string_view Name = "crash-reporter";

    explicit DesktopCrashReporterSdk(const std::filesystem::path& dataFolder)
        : _file(AnalyticsLogPath(dataFolder, Name)) {}

    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& id) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void Log(const std::string& message) override;
    void RecordError(const std::string& type, const std::string& message) override;

private:
    JsonLinesFile _file;
};

} // namespace Quorvane::Platform
