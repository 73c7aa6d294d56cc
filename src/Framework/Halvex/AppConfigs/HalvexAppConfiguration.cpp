/*
 * Loads the configuration entries from the server, else from the text cached by the last good
 * fetch, else as an empty object. PreLoadInitAsync gives up any earlier fetch, runs Load and
 * reports ready whichever source was used. Load limits only its own wait: an answer that comes
 * later still goes through Accept and replaces the entries. Install is the one place that swaps
 * entries, status and generation, and ReadEntry reads what it last put there.
 */
#include "Framework/Halvex/AppConfigs/HalvexAppConfiguration.h"

#include "Engine/Core/Log.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/Combinators.h"
#include "Engine/Time/Time.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/ISessionProvider.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view CacheKey = "HalvexAppConfiguration.Cache.save";
constexpr double FetchTimeout = 8;

template <class... Arguments>
void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    OrbinLog::Log("HalvexAppConfiguration", fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Null for the text "null". Throws DataError for anything else that is no object.
std::shared_ptr<const Json> ParseEntries(std::string_view text) {
    std::shared_ptr<const Json> entries = ParseJsonDocument(text);
    if (!entries->is_object() && !entries->is_null())
        throw DataError("expected an object");
    return entries->is_null() ? nullptr : entries;
}

} // namespace

Task<> HalvexAppConfiguration::PreLoadInitAsync() {
    AbandonFetch();
    // GetFromLocal returns at once for a cached or fetched status, so without this reset a second
    // load could not read the cache again.
    _status = AppConfigStatus::None;
    try {
        co_await Load();
    } catch (const std::exception& error) {
        FallBack(fmt::format("Unexpected error in PreLoadInitAsync: {0}", error.what()));
    }
    // Set after a failed load too, as falling back has installed entries by then. It comes before
    // the event, so subscribers already find the service ready.
    _isReady = true;
    CallGuarded([this] { _configSet.Raise(); });
}

void HalvexAppConfiguration::Dispose() {
    // The entries stay, so lookups are still answered from them until the next load installs
    // others.
    _isReady = false;
    AbandonFetch();
}

void HalvexAppConfiguration::ReadEntry(std::string_view name, Lookup lookup,
                                       const std::function<void(const JsonReader&)>& read) const {
    const bool isCast = lookup == Lookup::Cast;
    if (!_entries)
        return isCast ? Debug("Config dictionary is null in TryGetValue")
                      : Debug("Config dictionary is null when trying to get config '{}'", name);
    const auto entry = _entries->find(name);
    // When the name is missing, read is not called and the caller's value stays as it was. Only a
    // cast lookup passes over this without a log line.
    if (entry == _entries->end())
        return isCast ? void() : Debug("Config '{}' not found in dictionary", name);
    try {
        // An entry may also be the JSON text of its object.
        const bool isText = !isCast && entry->is_string() && entry->get_ref<const std::string&>().starts_with('{');
        // The string {"a":1} is parsed and read as an object, while the string on is read as it
        // stands. A cast lookup gets both as plain strings.
        isText ? read(JsonReader(ParseJson(entry->get_ref<const std::string&>()))) : read(JsonReader(*entry));
    } catch (const Error& error) {
        if (isCast)
            Debug("Error casting value for key '{}': {}", name, error.what());
        else
            Debug("Error {} object for config '{}': {}", lookup == Lookup::Populate ? "populating" : "deserializing",
                  name, error.what());
    }
}

Task<> HalvexAppConfiguration::Load() {
    if (!_session.IsReady())
        co_return FallBack("Session service is not ready, falling back to local cache");
    try {
        const auto adapter = _session.Get();
        // A null adapter is accepted here, because HasAccessToken finds it before a request is
        // made and falls back.
        _client = std::make_unique<Client>(adapter ? adapter->GetAdapter() : nullptr);
    } catch (const Error& error) {
        co_return FallBack(
            fmt::format("Failed to create AppConfiguration: {}. Falling back to local cache", error.what()));
    }

    const double start = _time.RealSeconds();
    try {
        // WhenAny gives the index of the task that ends first: 0 for the fetch, 1 for the delay. A
        // fetch skipped for want of a token also counts as 0, with the fallback already done.
        if (co_await WhenAny(FetchFromServer(), Delay(FetchTimeout)) == 0)
            Debug("Fetch Duration: {0}", static_cast<float>(_time.RealSeconds() - start));
        else
            FallBack("Halvex AppConfiguration fetch timed out, falling back to local cache");
    } catch (const Error& error) {
        FallBack(fmt::format("Halvex AppConfiguration Fetch Exception: {}. Falling back to local cache", error.what()));
    }
}

// The request belongs to the library object, so it outlives a wait that is given up.
Task<> HalvexAppConfiguration::FetchFromServer() {
    if (!HasAccessToken())
        return CompletedTask();
    // The callbacks hold this source while the member lets AbandonFetch cancel it. A late callback
    // of an older request therefore settles its own source and not that of a newer one.
    const CompletionSource<> fetch = _fetch = {};
    _client->FetchDetailed(
        [this, fetch](const Client::ConfigurationDetails& details) {
            try {
                Accept(details);
            } catch (const Error&) {
                fetch.TrySetError(std::current_exception());
            }
            // After a failed Accept the source already holds the error, and this call changes
            // nothing.
            fetch.TrySetResult();
        },
        [fetch](Client::ErrorCode, const std::string& message) { fetch.TrySetError(Error(message)); });
    return fetch.Wait();
}

bool HalvexAppConfiguration::HasAccessToken() {
    const auto adapter = _session.Get();
    try {
        if (adapter && !adapter->GetAccessToken().token.empty())
            return true;
        FallBack(adapter ? "Halvex access token is null or empty, falling back to local cache"
                         : "Session service is null, falling back to local cache");
    } catch (const Error& error) {
        FallBack(fmt::format("Error accessing Halvex access token: {}. Falling back to local cache", error.what()));
    }
    return false;
}

void HalvexAppConfiguration::Accept(const Client::ConfigurationDetails& details) {
    Debug("Got Result From Server {}", details.configuration);
    auto entries = ParseEntries(details.configuration); // First, so that a bad text cannot spoil the cache.
    // The text null parses without an error but holds no entries. Throwing before the cache is
    // written keeps the last good text.
    if (!entries)
        throw DataError("The configuration is null");
    _preferences.SetString(CacheKey, details.configuration);
    Install(std::move(entries), AppConfigStatus::Fetched);

    std::vector<std::string> ruleIds;
    std::ranges::transform(details.manageRules, std::back_inserter(ruleIds), &Halvex::ManageRule::id);
    // Called after the entries are installed, so a handler that looks up a configuration gets the
    // new values.
    if (_onRulesFetched)
        _onRulesFetched(ruleIds);
}

void HalvexAppConfiguration::AbandonFetch() {
    _client.reset();
    // The member already holds a fresh source when the old one is cancelled, so code that wakes up
    // on the cancellation does not find the old one there.
    std::exchange(_fetch, {}).TrySetCancelled();
}

void HalvexAppConfiguration::FallBack(std::string_view reason) {
    Debug("{}", reason);
    GetFromLocal();
}

void HalvexAppConfiguration::GetFromLocal() {
    // Entries once taken from the server or the cache are kept. If the rules handler throws after
    // a fetch, Load falls back, but the fetched entries stay.
    if (_status == AppConfigStatus::Cached || _status == AppConfigStatus::Fetched)
        return;
    Debug("Getting From Local Cache.");
    const std::string text = _preferences.GetString(CacheKey);
    try {
        if (text.empty()) {
            Debug("No local cache data found, initializing empty dictionary");
        } else if (auto entries = ParseEntries(text)) {
            Debug("Local Cache Data loaded with {0} entries", entries->size());
            return Install(std::move(entries), AppConfigStatus::Cached);
        } else {
            Debug("Failed to deserialize local cache data, initializing empty dictionary");
        }
    } catch (const DataError& error) {
        Debug("Error deserializing local cache data: {}, initializing empty dictionary", error.what());
    }
    // An empty object and not null, so that lookups find no entry instead of no dictionary. The
    // status None lets a later fallback try the cache again.
    Install(ParseEntries("{}"), AppConfigStatus::None);
}

void HalvexAppConfiguration::Install(std::shared_ptr<const Json> entries, AppConfigStatus status) {
    _entries = std::move(entries);
    _status = status;
    // Rises with each install, even if the new entries equal the old ones, since their content is
    // not compared.
    ++_generation;
}

} // namespace Quorvane::Framework
