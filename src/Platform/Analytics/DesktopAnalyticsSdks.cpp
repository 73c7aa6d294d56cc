/*
 * Turns tracking calls into JSON objects and hands each to the JsonLinesFile of its SDK, which
 * appends it as a line. The objects keep no state of what was called before, so no order is
 * enforced: an event tracked ahead of Initialize is written like one tracked after it. Lines stand
 * in the order of the calls and follow those of earlier runs, since the file is opened for
 * appending. A failed write ends in a logged warning and not in an error to the caller.
 */
#include "Platform/Analytics/DesktopAnalyticsSdks.h"

#include "Engine/Core/Names.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Platform {

std::filesystem::path AnalyticsLogPath(const std::filesystem::path& dataFolder, std::string_view sdk) {
    // JsonLinesFile::Append returns at once for an empty path, so this turns the log off. Without
    // the test the result would be a relative path, and the logs would land in the working
    // directory. With the folder "data" and the name "crash-reporter" the path is
    // data/analytics/crash-reporter.jsonl.
    if (dataFolder.empty())
        return {};
    return dataFolder / "analytics" / (std::string(sdk) + ".jsonl");
}

void DesktopGameAnalyticsSdk::ApplySettings(const GameAnalyticsSettings& settings) {
    _file.Append({{"call", "settings"},
                  {"platform", settings.platform},
                  {"gameKey", settings.gameKey},
                  {"secretKey", settings.secretKey.empty() ? "" : "*****"}, // A secret is never written out.
                  {"reportsBuildNumber", settings.reportsBuildNumber},
                  {"sendsFrameRateAverage", settings.sendsFrameRateAverage},
                  {"sendsLowFrameRates", settings.sendsLowFrameRates},
                  {"sendsErrors", settings.sendsErrors},
                  {"logsInBuilds", settings.logsInBuilds},
                  {"logsInEditor", settings.logsInEditor}});
}

void DesktopGameAnalyticsSdk::ListenToAdImpressions() {
    _file.Append({{"call", "listen_ad_impressions"}});
}

void DesktopGameAnalyticsSdk::Initialize() {
    _file.Append({{"call", "initialize"}});
}

void DesktopGameAnalyticsSdk::TrackDesign(const std::string& name, std::optional<float> value, const Json& fields) {
    // The key "value" is left out when no value was given, so a reader can tell that from a value
    // of 0. "fields" is written either way, as null when there are none.
    Json line = {{"call", "design"}, {"name", name}};
    if (value)
        line["value"] = *value;
    line["fields"] = fields;
    _file.Append(line);
}

void DesktopGameAnalyticsSdk::TrackProgression(ProgressionStatus status, const std::vector<std::string>& parts,
                                               std::optional<int> score, const Json& fields) {
    // The parts become a JSON array in their given order: "world1" and "level3" give
    // ["world1","level3"]. Their number is not checked here. A missing score leaves out its key,
    // as in TrackDesign.
    Json line = {{"call", "progression"}, {"status", EnumName(status)}, {"parts", parts}};
    if (score)
        line["score"] = *score;
    line["fields"] = fields;
    _file.Append(line);
}

void DesktopGameAnalyticsSdk::TrackAd(GameAdAction action, GameAdType type, const std::string& network,
                                      const std::string& placement, const Json& fields) {
    _file.Append({{"call", "ad"},
                  {"action", EnumName(action)},
                  {"type", EnumName(type)},
                  {"network", network},
                  {"placement", placement},
                  {"fields", fields}});
}

void DesktopGameAnalyticsSdk::TrackBusiness(const std::string& currency, int amount, const std::string& itemType,
                                            const std::string& itemId, const std::string& cartType,
                                            const Json& fields) {
    // The amount stays in cents, as the interface has it: a price of 4.99 is written as 499.
    _file.Append({{"call", "business"},
                  {"currency", currency},
                  {"amount", amount},
                  {"itemType", itemType},
                  {"itemId", itemId},
                  {"cartType", cartType},
                  {"fields", fields}});
}

Task<DependencyStatus> DesktopMobileAnalyticsSdk::CheckDependencies() {
    // Nothing is looked up and no line is written; the task has already finished when the caller
    // gets it.
    return CompletedTask(DependencyStatus::Available);
}

void DesktopMobileAnalyticsSdk::LogEvent(const std::string& name, const TextParameters& parameters) {
    // Starting from an object and not from a null value makes an empty parameter list come out as
    // {}.
    Json texts = Json::object();
    // A key that is given twice keeps its last value: "a" with "1" and then "a" with "2" is
    // written as {"a":"2"}.
    for (const auto& [key, value] : parameters)
        texts[key] = value;
    _file.Append({{"call", "event"}, {"name", name}, {"parameters", texts}});
}

void DesktopMobileAnalyticsSdk::LogEvent(const std::string& name) {
    // There is no "parameters" key here, which tells this overload from the other one called with
    // an empty list.
    _file.Append({{"call", "event"}, {"name", name}});
}

void DesktopMobileAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    _file.Append({{"call", "user_property"}, {"name", name}, {"value", value}});
}

void DesktopMobileAnalyticsSdk::SetCollectionEnabled(bool enabled) {
    // The switch is only recorded: events that come after a false are still written.
    _file.Append({{"call", "collection"}, {"enabled", enabled}});
}

void DesktopCrashReporterSdk::SetCollectionEnabled(bool enabled) {
    _file.Append({{"call", "collection"}, {"enabled", enabled}});
}

void DesktopCrashReporterSdk::SetUserId(const std::string& id) {
    _file.Append({{"call", "user_id"}, {"id", id}});
}

void DesktopCrashReporterSdk::SetCustomKey(const std::string& key, const std::string& value) {
    _file.Append({{"call", "custom_key"}, {"key", key}, {"value", value}});
}

void DesktopCrashReporterSdk::Log(const std::string& message) {
    _file.Append({{"call", "log"}, {"message", message}});
}

void DesktopCrashReporterSdk::RecordError(const std::string& type, const std::string& message) {
    // The line says "exception", unlike the method's name, so a test that looks for recorded
    // errors must search for that word.
    _file.Append({{"call", "exception"}, {"type", type}, {"message", message}});
}

} // namespace Quorvane::Platform
