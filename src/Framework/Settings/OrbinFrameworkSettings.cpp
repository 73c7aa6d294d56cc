/*
 * Supplies the game's settings, imports keys into them, validates them and exports the values
 * marked as config. Install hands out a copy of the asset with the backend access laid over it.
 * ParseFromCsv reads the whole file first and passes the same rows to the Parse methods, which
 * pick theirs with RowsWith and fold them into one value per platform with ValuesOf. Describe ties
 * fields to names and attributes; the validator and the config export work from that description
 * and not from the members.
 */
#include "Framework/Settings/OrbinFrameworkSettings.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/Container.h"
#include "Engine/Text/Strings.h"
#include "Framework/Settings/SettingsValidator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

using Rows = std::vector<GameKeysData>;

// How the game-keys file labels the rows of each outside service.
constexpr std::string_view AdsAppRows = "AdMob";
constexpr std::string_view AnalyticsRows = "GameAnalytics";
constexpr std::string_view EventRows = "Adjust";
constexpr std::string_view MediationKeyRows = "AppLovin";
constexpr std::string_view AdUnitRows = "MAX";

// Matches by case-sensitive substring, so a label may stand anywhere in the type or data. Without
// inData the type alone decides. The file's order is kept, which matters to callers that take the
// first match.
Rows RowsWith(std::span<const GameKeysData> rows, std::string_view inType, std::string_view inData = {}) {
    Rows matches;
    std::ranges::copy_if(rows, std::back_inserter(matches), [&](const GameKeysData& row) {
        return row.type.find(inType) != std::string::npos && row.data.find(inData) != std::string::npos;
    });
    return matches;
}

enum class Blanks { Keep, Trim };

// The first row of a platform wins: two Android rows "a" and "b" give "a". A platform without a
// row is not set, and since callers assign the result whole, its earlier value does not survive an
// import that has rows for the other platform alone.
OrbinPlatformSpecificString ValuesOf(const Rows& rows, Blanks blanks) {
    OrbinPlatformSpecificString values;
    for (const RuntimePlatform platform : {RuntimePlatform::IPhonePlayer, RuntimePlatform::Android}) {
        if (const auto row = std::ranges::find(rows, platform, &GameKeysData::platform); row != rows.end())
            values.SetValue(blanks == Blanks::Trim ? std::string(Strings::Trim(row->value)) : row->value, platform);
    }
    return values;
}

/// The file gives the ids. The indices are authored, and stay by position.
template <class ReachEvent>
void ParseEvents(std::span<const GameKeysData> rows, std::string_view prefix, std::vector<ReachEvent>& events) {
    // One group per distinct data text, in order of first appearance, holding that event's rows
    // for the platforms. Rows x_1 for iPhone, x_1 for Android and x_3 for iPhone make two groups.
    std::vector<Rows> groups;
    for (const GameKeysData& row : RowsWith(rows, EventRows)) {
        if (!row.data.starts_with(prefix))
            continue;
        // Reading held[0] is valid because a new group gets its first row in the same pass that
        // creates it.
        const auto group = std::ranges::find(groups, row.data, [](const Rows& held) { return held[0].data; });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(row);
    }
    // Without this return, a file that has no such events would empty the authored list.
    if (groups.empty())
        return;
    // Resizing keeps the authored entries at the front. With 3 events and 2 groups the third is
    // dropped; with 4 groups a fourth is added with default indices. The order of the events in
    // the file must therefore match that of the list.
    events.resize(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        events[i].eventId = ValuesOf(groups[i], Blanks::Keep);
}

} // namespace

void OrbinFrameworkSettings::Install(Container& container) {
    container.BindFrom<OrbinFrameworkSettings>([](Injector& injector) {
        auto& assets = injector.Get<AssetLibrary>();
        // Apply writes into the settings, so it gets a copy and leaves the loaded asset as it was
        // shipped.
        AssetRef<OrbinFrameworkSettings> settings = assets.Copy(*assets.Load<OrbinFrameworkSettings>(AssetPath));
        if (const auto* access = injector.TryGet<BackendAccess>())
            settings->Apply(*access);
        return settings;
    });
}

std::optional<std::string> OrbinFrameworkSettings::Environment() const {
    return _environmentInfo ? std::optional(_environmentInfo->Environment()) : std::nullopt;
}

std::optional<std::string> OrbinFrameworkSettings::ClientId() const {
    return _environmentInfo ? std::optional(_environmentInfo->AppId()) : std::nullopt;
}

std::optional<std::string> OrbinFrameworkSettings::ClientSecret() const {
    return _environmentInfo ? std::optional(_environmentInfo->ClientSecret()) : std::nullopt;
}

std::string OrbinFrameworkSettings::GradleVersion() const {
    return std::string(Strings::Trim(_gradleVersion));
}

void OrbinFrameworkSettings::Apply(const BackendAccess& access) {
    // Drops slashes at the end: in "a/b//" the last other character is at 2, so 3 characters stay,
    // "a/b". For an empty or all-slash text the search gives npos, and npos + 1 is 0, so the
    // result is empty.
    _serverUrl = access.url.substr(0, access.url.find_last_not_of('/') + 1);
    // An asset without an environment has no credentials, unless the access brings some.
    if (!_environmentInfo && access.clientId.empty() && access.clientSecret.empty())
        return;
    // The id and the secret are replaced independently, so an access with just an id keeps the old
    // secret. The environment name cannot come from the access: a record first created here has an
    // empty one, and NoEnvironmentSelected stays true.
    _environmentInfo = SerializableEnvironmentInfo(
        Environment().value_or(""), access.clientId.empty() ? ClientId().value_or("") : access.clientId,
        access.clientSecret.empty() ? ClientSecret().value_or("") : access.clientSecret);
}

// Replaces the whole list, indices included, unlike the overload for imported rows, which changes
// the ids and the length.
void OrbinFrameworkSettings::SetReachLevelEvents(const ReachLevelEventsData* data) {
    if (data && data->reachLevelEventData)
        reachLevelEvents = data->GetReachLevelData();
}

bool OrbinFrameworkSettings::ParseFromCsv(TextAsset text) {
    // Parsing comes before the first write to a field, so a DataError leaves the settings
    // untouched. A file with nothing but a header gives no rows and ends in false.
    const Rows rows = OrbinCsvParser().Parse(text);
    if (rows.empty()) {
        LogError("[OrbinFramework] Csv parse result is empty!");
        return false;
    }
    LogInfo("[OrbinFramework] Csv parse is successful!");
    ParseGAD(rows);
    ParseAnalytics(rows);
    ParseMaxSdkKeys(rows);
    return true;
}

bool OrbinFrameworkSettings::Validate() const {
    const ValidationResult result = SettingsValidator::Validate(*this);
    if (result.IsValid()) {
        LogInfo(Name() + " is valid for use.");
        return true;
    }
    // The complaints are grouped by type name: a type X with two complaints gives the lines "--X",
    // "----first" and "----second".
    std::string report = Name() + " is invalid! Please check\n";
    for (const auto& [name, messages] : result.Errors())
        report += fmt::format("--{}\n----{}\n", name, fmt::join(messages, "\n----"));
    LogError(report);
    return false;
}

// The name given here is the one that complaints mention. _serverUrl is not listed, so neither the
// validation nor the config export sees it. A new member needs an entry here to take part in
// either.
void OrbinFrameworkSettings::Describe(Fields& fields) {
    const OrbinRequiredStringAttribute requiredText;
    const OrbinNonPublicAttribute nonPublic;
    fields.Add("ProjectId", projectId, requiredText);
    fields.Add("AppleStoreId", appleStoreId, requiredText, OrbiniOS());
    fields.Add("GADApplicationIdentifier", gadApplicationIdentifier, requiredText);
    fields.Add("gradleVersion", _gradleVersion, nonPublic);
    fields.Add("LogLevel", logLevel);
    fields.Add("ReachLevelEvents", reachLevelEvents);
    fields.Add("ReachDayEvents", reachDayEvents);
    fields.Add("environmentInfo", _environmentInfo, OrbinRequiredEnvironmentAttribute(), nonPublic);
    fields.Add("portfolioAdUnits", _portfolioAdUnits, nonPublic);
    fields.Add("alternateIconPaths", _alternateIconPaths, nonPublic);
    fields.Add("alternateIconNames", _alternateIconNames, nonPublic);
    fields.Add("GameAnalyticsKeys", gameAnalyticsKeys, OrbinRequiredAttribute());
    fields.Add("DefaultUserProperties", defaultUserProperties);
    fields.Add("maxSdkKey", _maxSdkKey, requiredText, nonPublic);
    fields.Add("maxSdkAdUnits", _maxSdkAdUnits, nonPublic);
    fields.Add("authorizationType", _authorizationType, nonPublic);
    fields.Add("sessionCountToAuthorize", _sessionCountToAuthorize, nonPublic);
    fields.Add("shaderVariantData", _shaderVariantData, nonPublic);
}

void OrbinFrameworkSettings::ParseGAD(std::span<const GameKeysData> rows) {
    gadApplicationIdentifier = ValuesOf(RowsWith(rows, AdsAppRows), Blanks::Keep);
}

void OrbinFrameworkSettings::ParseAnalytics(std::span<const GameKeysData> rows) {
    if (const Rows keys = RowsWith(rows, AnalyticsRows, "Game Key"); !keys.empty())
        gameAnalyticsKeys.gameKey = ValuesOf(keys, Blanks::Trim);
    if (const Rows keys = RowsWith(rows, AnalyticsRows, "Secret Key"); !keys.empty())
        gameAnalyticsKeys.secretKey = ValuesOf(keys, Blanks::Trim);
    // The event rows carry a label other than the analytics keys, so both calls get the full set
    // of rows and filter it themselves.
    SetDayIndexEvents(rows);
    SetReachLevelEvents(rows);
}

void OrbinFrameworkSettings::SetDayIndexEvents(std::span<const GameKeysData> rows) {
    ParseEvents(rows, "appopen_", reachDayEvents);
}

void OrbinFrameworkSettings::SetReachLevelEvents(std::span<const GameKeysData> rows) {
    ParseEvents(rows, "orbinevent_", reachLevelEvents);
}

void OrbinFrameworkSettings::ParseMaxSdkKeys(std::span<const GameKeysData> rows) {
    // The SDK key is one text for both platforms, so the first matching row supplies it, whatever
    // its platform.
    if (const Rows keys = RowsWith(rows, MediationKeyRows, "SDK Key"); !keys.empty())
        _maxSdkKey = Strings::Trim(keys[0].value);
    // Pairs the label in the file with the member it fills, so that one loop serves the four
    // units.
    for (const auto& [label, unit] : {std::pair("Banner", &AdUnitDetails::bannerAdUnit),
                                      std::pair("Interstitial", &AdUnitDetails::interstitialAdUnit),
                                      std::pair("Rewarded", &AdUnitDetails::rewardedVideoAdUnit),
                                      std::pair("AppOpen", &AdUnitDetails::appOpenAdUnit)}) {
        // The record is created with the first unit found. If there is none, an unset record stays
        // unset, which the settings allow; an existing record keeps the units that the file does
        // not mention.
        if (const Rows units = RowsWith(rows, AdUnitRows, label); !units.empty())
            (_maxSdkAdUnits ? *_maxSdkAdUnits : _maxSdkAdUnits.emplace()).*unit = ValuesOf(units, Blanks::Trim);
    }
}

namespace OrbinFrameworkSettingsExtensions {

// Groups follow the order in which their ids first appear, and fields keep their described order
// within them. A field with two config attributes is entered once for each.
NamedList<std::vector<ConfigInfoCacheWrapper>> GetConfigDictionary(const Fields& settings) {
    NamedList<std::vector<ConfigInfoCacheWrapper>> groups;
    for (const Field& field : settings.All()) {
        for (const std::any& attribute : field.attributes) {
            // The pointer form of any_cast gives null for another attribute type instead of
            // throwing.
            const auto* config = std::any_cast<OrbinConfigAttribute>(&attribute);
            if (!config)
                continue;
            const auto group = std::ranges::find(groups, config->id, [](const auto& held) { return held.first; });
            (group == groups.end() ? groups.emplace_back(config->id, 0) : *group).second.push_back({field, *config});
        }
    }
    return groups;
}

Json GetConfigValues(const Fields& settings) {
    Json values = Json::object();
    for (const auto& [id, group] : GetConfigDictionary(settings)) {
        // A group is created together with its first entry, so group[0] exists.
        const std::string text = SettingsValidator::GetValue(group[0].field).value_or("null");
        // An int of 2 is exported as the number 2, or as the text "2" when isJson is set. A
        // missing value likewise becomes null or the text "null".
        values[id] = group[0].attribute.isJson ? Json(text) : ParseJson(text);
    }
    return values;
}

} // namespace OrbinFrameworkSettingsExtensions

} // namespace Quorvane::Framework
