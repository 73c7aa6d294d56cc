/*
 * Gives each kind of game event its fixed name and sends it through one shared method to the
 * analytics service that the gateway holds. User properties bypass that method, since they carry
 * no event name.
 */
#include "Systems/Backend/AnalyticSystem/AnalyticService.h"

#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"

namespace Quorvane::AnalyticSystem {

void AnalyticService::SendLevelStartEvent(Framework::AnalyticsParameters parameters) {
    Track("custom_level_start", std::move(parameters));
}

void AnalyticService::SendLevelEndEvent(Framework::AnalyticsParameters parameters) {
    Track("custom_level_end", std::move(parameters));
}

void AnalyticService::SendCurrencyChangeEvent(Framework::AnalyticsParameters parameters) {
    Track("custom_currency_change", std::move(parameters));
}

void AnalyticService::SetUserProperties(Framework::AnalyticsParameters parameters) {
    _gateway.Services().orbinAnalytics->SetUserProperties(parameters, false);
}

void AnalyticService::Track(const std::string& eventName, Framework::AnalyticsParameters parameters) {
    // The service is fetched from the gateway at each call rather than kept, so the gateway's
    // current one is used.
    _gateway.Services().orbinAnalytics->TrackEvent(eventName, std::move(parameters));
}

} // namespace Quorvane::AnalyticSystem
