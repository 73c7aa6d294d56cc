// The game's analytics, passed to the framework's analytics service as they are.
#pragma once

#include "ApplicationContext/Contracts/IAnalyticService.h"

namespace Quorvane::Framework {
class IOrbinFrameworkGateway;
}

namespace Quorvane::AnalyticSystem {

// Holds no events or state of its own: each call goes straight on to the service behind the
// gateway.
class AnalyticService final : public IAnalyticService {
public:
    // Stores the gateway without using it, so its analytics service is needed only from the first
    // call on.
    explicit AnalyticService(Framework::IOrbinFrameworkGateway& gateway) : _gateway(gateway) {}

    /// "custom_level_start".
    void SendLevelStartEvent(Framework::AnalyticsParameters parameters) override;
    /// "custom_level_end".
    void SendLevelEndEvent(Framework::AnalyticsParameters parameters) override;
    /// "custom_currency_change".
    void SendCurrencyChangeEvent(Framework::AnalyticsParameters parameters) override;
    void SetUserProperties(Framework::AnalyticsParameters parameters) override;

private:
    // The three event methods above meet here, so a change to how events are sent belongs in this
    // one place.
    void Track(const std::string& eventName, Framework::AnalyticsParameters parameters);

    // Not owned; the gateway has to outlive this service.
    Framework::IOrbinFrameworkGateway& _gateway;
};

} // namespace Quorvane::AnalyticSystem
