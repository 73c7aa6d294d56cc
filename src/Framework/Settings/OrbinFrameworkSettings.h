// The one asset that fits the framework to a game: its ids, keys, ad units and backend. The game only reads it;
// tuppence-settings imports keys into it and validates it.
#pragma once

#include "Framework/Analytics/ReachEvents.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Optimization/ShaderVariantData.h"
#include "Framework/Settings/BackendAccess.h"
#include "Framework/Settings/OrbinCsvParser.h"
#include "Framework/Settings/SettingsRecords.h"

namespace Quorvane {
class Container;
}

namespace Quorvane::Framework {

class OrbinFrameworkSettings final : public Asset {
public:
    static constexpr const char* AssetPath = "OrbinFrameworkSettings.json";
    static constexpr Color LoadingScreenBackground{0.14f, 0.13f, 0.13f, 1};

    /// Binds a copy of the shipped asset, with the BackendAccess applied if one is bound.
    static void Install(Container& container);

    std::optional<std::string> projectId;
    std::optional<std::string> appleStoreId;
    std::optional<OrbinPlatformSpecificString> gadApplicationIdentifier;
    OrbinLogLevel logLevel = OrbinLogLevel::DEBUG;
    std::vector<ReachLevelEvent> reachLevelEvents;
    std::vector<ReachDayEvent> reachDayEvents;
    GameAnalyticsKeys gameAnalyticsKeys;
    std::vector<UserPropertyData> defaultUserProperties;

    // These three are missing when there is no environment.
    std::optional<std::string> Environment() const;
    std::optional<std::string> ClientId() const;
    std::optional<std::string> ClientSecret() const;
    /// Not part of the asset: empty until a BackendAccess is applied.
    const std::string& ServerUrl() const { return _serverUrl; }
    bool NoEnvironmentSelected() const { return Environment().value_or("").empty(); }
    bool NoDevEnvironmentSelected() const { return !NoEnvironmentSelected() && Environment() != "dev"; }

    std::string GradleVersion() const;
    const std::vector<OrbinPlatformSpecificString>& PortfolioAdUnits() const { return _portfolioAdUnits; }
    const std::vector<std::string>& AlternateIconPaths() const { return _alternateIconPaths; }
    const std::vector<std::string>& AlternateIcons() const { return _alternateIconNames; }
    const std::optional<std::string>& MaxSdkKey() const { return _maxSdkKey; }
    const std::optional<AdUnitDetails>& MaxSdkAdUnits() const { return _maxSdkAdUnits; }
    AuthorizationTypeEnum AuthorizationType() const { return _authorizationType; }
    int SessionCountToAuthorize() const { return _sessionCountToAuthorize; }
    /// May be null.
    const AssetRef<Framework::ShaderVariantData>& ShaderVariantData() const { return _shaderVariantData; }

    void Apply(const BackendAccess& access);
    /// Data without a list changes nothing.
    void SetReachLevelEvents(const ReachLevelEventsData* data);
    /// Takes the keys that the file has rows for. False when it has none; a DataError when it is malformed.
    /// In both cases nothing changes.
    bool ParseFromCsv(TextAsset text);
    /// Logs the report.
    bool Validate() const;

    void Describe(Fields& fields) override;

private:
    void ParseGAD(std::span<const GameKeysData> rows);
    void ParseAnalytics(std::span<const GameKeysData> rows);
    void ParseMaxSdkKeys(std::span<const GameKeysData> rows);
    void SetDayIndexEvents(std::span<const GameKeysData> rows);
    void SetReachLevelEvents(std::span<const GameKeysData> rows);

    std::string _gradleVersion;
    std::optional<SerializableEnvironmentInfo> _environmentInfo;
    std::string _serverUrl;
    std::vector<OrbinPlatformSpecificString> _portfolioAdUnits;
    std::vector<std::string> _alternateIconPaths;
    std::vector<std::string> _alternateIconNames;
    std::optional<std::string> _maxSdkKey;
    std::optional<AdUnitDetails> _maxSdkAdUnits;
    AuthorizationTypeEnum _authorizationType = AuthorizationTypeEnum::AutoWithSession;
    int _sessionCountToAuthorize = 2;
    AssetRef<Framework::ShaderVariantData> _shaderVariantData;
};

/// The fields that carry an OrbinConfigAttribute, by its id.
namespace OrbinFrameworkSettingsExtensions {

struct ConfigInfoCacheWrapper {
    Field field;
    OrbinConfigAttribute attribute;
};

NamedList<std::vector<ConfigInfoCacheWrapper>> GetConfigDictionary(const Fields& settings);
/// The value of each id's first field: itself, or its JSON text where the attribute asks for that.
Json GetConfigValues(const Fields& settings);

} // namespace OrbinFrameworkSettingsExtensions

} // namespace Quorvane::Framework
