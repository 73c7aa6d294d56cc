// The game-analytics SDK as the analytics service uses it. Events that come before Init wait in a queue, which Init
// sends in order; a consent of false empties it and keeps everything back until a consent of true.
// Its state lives in the running engine.
#pragma once

#include "Framework/Analytics/AnalyticsEnums.h"
#include "Framework/Analytics/AnalyticsParameters.h"

#include <optional>
#include <string>

namespace Quorvane::Framework {

class OrbinFrameworkSettings;
class ProgressionEvent;

namespace GameMetricsWrapper {

/// In characters: a longer part is cut, never inside a character.
inline constexpr std::size_t MaxProgressionKeyCharLength = 64;

/// Hands the SDK the settings' keys for this platform.
void Prepare(const OrbinFrameworkSettings& settings);
/// Starts the SDK and sends the queue. The initialized flag afterwards. The SDK has no use for the tracking flag.
bool Init(bool consent, bool isAdvertiserTrackingEnabled);
bool IsInitialized();
void SetConsent(bool consent);

/// Fields that mention "up." are cleaned first: see the design event's record.
void TrackDesignEvent(const std::string& eventName, std::optional<float> eventValue,
                      std::optional<AnalyticsParameters> customFields);
/// `progress` is split on '|' into one to three parts.
void TrackProgressEvent(const ProgressionEvent& progressionEvent, const std::string& progress, std::optional<int> score,
                        std::optional<AnalyticsParameters> customFields);
/// Actions and types that the SDK does not know go as undefined.
void TrackAdEvent(AdAction adAction, AdType adType, const std::string& mediationType, const std::string& placement,
                  std::optional<AnalyticsParameters> customFields);
void TrackBusinessEvent(const std::string& currency, int amount, const std::string& itemType, const std::string& itemID,
                        const std::string& cartType, std::optional<AnalyticsParameters> customFields);

} // namespace GameMetricsWrapper

} // namespace Quorvane::Framework
