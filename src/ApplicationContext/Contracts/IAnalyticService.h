/*
 * Calls that report level starts, level ends, currency changes and user properties; each takes its
 * parameters by value and returns nothing, so the caller gets no result to check.
 */
#pragma once

#include "Framework/Analytics/AnalyticsParameters.h"

namespace Quorvane {

/// What the game reports. None of these throws.
class IAnalyticService {
public:
    virtual ~IAnalyticService() = default;

    virtual void SendLevelStartEvent(Framework::AnalyticsParameters parameters) = 0;
    virtual void SendLevelEndEvent(Framework::AnalyticsParameters parameters) = 0;
    virtual void SendCurrencyChangeEvent(Framework::AnalyticsParameters parameters) = 0;
    virtual void SetUserProperties(Framework::AnalyticsParameters parameters) = 0;
};

} // namespace Quorvane
