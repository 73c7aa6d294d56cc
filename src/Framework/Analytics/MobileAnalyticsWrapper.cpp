/*
 * Passes events, user properties, scene names and consent to the mobile SDK, turning typed
 * parameters into bounded text on the way. The sending calls run inside Guarded, which looks the
 * SDK up afresh through Sdk() and does nothing when that gives null. The initialized flag is the
 * only state, and a call made before it is set is lost, not queued.
 */
#include "Framework/Analytics/MobileAnalyticsWrapper.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/Utf8.h"
#include "Framework/Analytics/AnalyticsValues.h"
#include "Framework/Logging/OrbinLog.h"
#include "Platform/Analytics/AnalyticsSdks.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework::MobileAnalyticsWrapper {
namespace {

constexpr std::string_view Tag = "MobileAnalyticsWrapper";

struct State {
    bool initialized = false;
};

/// Null until the bootstrap has run, and where no SDK is bound.
Platform::IMobileAnalyticsSdk* Sdk() {
    if (!Runtime::Current().Local<State>().initialized)
        return nullptr;
    return Runtime::Current().Services().TryResolve<Platform::IMobileAnalyticsSdk>();
}

/// The SDK's troubles become warnings.
template <class Call>
void Guarded(Call call) {
    // Catches what the SDK throws and also what the callable throws before it gets there. The rest
    // of the callable is then skipped, so a failed send leaves a warning and no "LogEvent" line.
    try {
        if (Platform::IMobileAnalyticsSdk* sdk = Sdk())
            call(*sdk);
    } catch (const std::exception& error) {
        OrbinLog::LogWarning(Tag, error.what());
    }
}

std::string Cut(std::string text, std::size_t limit, std::string_view what) {
    // Counted in characters, not bytes. A key of 45 characters warns "Key Length: 45! Limit is 40"
    // and keeps its first 40.
    const std::size_t length = Utf8::Length(text);
    if (length > limit) {
        OrbinLog::LogWarning(Tag, fmt::format("{} Length: {}! Limit is {}", what, length, limit));
        text = Utf8::Prefix(text, limit);
    }
    return text;
}

Platform::TextParameters TextParameters(const AnalyticsParameters& parameters) {
    Platform::TextParameters texts;
    for (const auto& [key, value] : parameters) {
        std::string cutKey = Cut(key, MaxKeyLength, "Key");
        // Compared after the cut, because two long keys that differ only past character 40 become
        // the same. The throw comes before LogEvent, so no part of the event is sent.
        if (std::ranges::find(texts, cutKey, &Platform::TextParameters::value_type::first) != texts.end())
            throw ArgumentError(fmt::format("Two parameters are named {}", cutKey));
        texts.emplace_back(std::move(cutKey), Cut(PlainText(value), MaxValueLength, "Value"));
    }
    return texts;
}

} // namespace

bool IsInitialized() {
    return Runtime::Current().Local<State>().initialized;
}

void SetIsInitialized(bool initialized) {
    Runtime::Current().Local<State>().initialized = initialized;
}

void LogAppEvent(const std::string& key, const AnalyticsParameters& parameters) {
    Guarded([&](Platform::IMobileAnalyticsSdk& sdk) {
        // Built before the send; the log line below shows these cut texts, as the SDK got them.
        const Platform::TextParameters texts = TextParameters(parameters);
        sdk.LogEvent(key, texts);
        Json logged = Json::object();
        for (const auto& [name, text] : texts)
            logged[name] = text;
        OrbinLog::Log(Tag, "LogEvent Key: " + key + ", Params: " + ToJsonText(logged));
    });
}

void LogAppEvent(const std::string& key) {
    Guarded([&](Platform::IMobileAnalyticsSdk& sdk) {
        sdk.LogEvent(key);
        OrbinLog::Log(Tag, "LogEvent Key: " + key);
    });
}

void SetUserProperty(const std::string& property) {
    LogAppEvent(property);
}

Subscription ListenTokenReceived(std::function<void(const std::string&)> handler) {
    // Call this after SetIsInitialized(true): before that the subscription returned is empty, and
    // a later initialization does not attach the handler. It runs outside Guarded, so an exception
    // reaches the caller.
    Platform::IMobileAnalyticsSdk* sdk = Sdk();
    return sdk ? sdk->TokenReceived().Subscribe(std::move(handler)) : Subscription();
}

void SetUserProperty(const std::string& name, const std::string& value) {
    Guarded([&](Platform::IMobileAnalyticsSdk& sdk) {
        sdk.SetUserProperty(name, value);
        OrbinLog::Log(Tag, "SetUserProperty Key: " + name + ", Property: " + value);
    });
}

void SetSceneView(const std::string& scene) {
    Guarded([&](Platform::IMobileAnalyticsSdk& sdk) {
        sdk.LogEvent("screen_view", {{"screen_name", scene}});
        OrbinLog::Log(Tag, "LogEvent Key: screen_view, Params: screen_name:" + scene);
    });
}

void SetConsent(bool consent) {
    Guarded([&](Platform::IMobileAnalyticsSdk& sdk) {
        sdk.SetCollectionEnabled(consent);
        OrbinLog::Log(Tag,
                      fmt::format("{} analytics collection, consent: {}", consent ? "Enabling" : "Disabling", consent));
    });
}

} // namespace Quorvane::Framework::MobileAnalyticsWrapper
