// The backend's own analytics channel. The analytics service hands it the events and user properties that go to the
// backend; it attaches the player's user properties to each event and keeps them as the session's profile fields.
#pragma once

#include "Framework/Analytics/AnalyticsParameters.h"

#include <string>

namespace Quorvane::Framework {

class IHalvexAnalyticsProvider {
public:
    virtual ~IHalvexAnalyticsProvider() = default;

    virtual bool IsReady() const = 0;
    /// Dropped until the channel is ready.
    virtual void TrackEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual void TrackEvent(const std::string& eventName) = 0;
    /// Kept until the channel is ready; the first value of each name wins.
    virtual void SetUserProperty(const std::string& name, const AnalyticsValue& value, bool refreshCatalog) = 0;
    virtual void SetUserProperties(const AnalyticsParameters& properties, bool refreshCatalog) = 0;
    virtual void LogPostInstallEvent(const std::string& eventName) = 0;
};

} // namespace Quorvane::Framework
