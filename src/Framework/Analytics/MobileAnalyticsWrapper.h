// The mobile app-analytics SDK as the analytics service uses it. Until the SDK's bootstrap has found its
// dependencies, everything is dropped. Its state lives in the running engine.
#pragma once

#include "Engine/Core/Subscription.h"
#include "Framework/Analytics/AnalyticsParameters.h"

#include <functional>

namespace Quorvane::Framework::MobileAnalyticsWrapper {

/// The SDK's own bounds on a parameter, in characters; longer ones are cut, never inside a character.
inline constexpr std::size_t MaxKeyLength = 40;
inline constexpr std::size_t MaxValueLength = 100;

bool IsInitialized();
void SetIsInitialized(bool initialized);

/// Every value goes as its text form.
void LogAppEvent(const std::string& key, const AnalyticsParameters& parameters);
void LogAppEvent(const std::string& key);
void SetUserProperty(const std::string& name, const std::string& value);
/// Logs the event of that name, as LogAppEvent does.
void SetUserProperty(const std::string& property);
/// Hears the push-messaging token; nothing while there is no SDK.
Subscription ListenTokenReceived(std::function<void(const std::string&)> handler);
/// The event "screen_view" with "screen_name".
void SetSceneView(const std::string& scene);
/// Switches the SDK's collection.
void SetConsent(bool consent);

} // namespace Quorvane::Framework::MobileAnalyticsWrapper
