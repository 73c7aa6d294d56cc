// The cross-promotion ads, rendered by the backend client library, which loads its placements by itself. Every show
// completes: when the player closes the ad, or 3 s after the show was asked for if the library never displayed it.
// They pass by the premium gate and the pacing rules.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Ads/CrossPromotion/IPortfolioAd.h"

namespace Quorvane::Framework {

class IOrbinAnalyticsProvider;

class PortfolioAd final : public Object, public IPortfolioAd {
public:
    /// How long a show waits for the library to display it, in game time.
    static constexpr double ShowTimeoutSeconds = 3;

    PortfolioAd(IOrbinAnalyticsProvider& analytics, std::vector<std::string> adUnits, bool autoFetch);

    const std::vector<std::string>& AdUnits() const override { return _adUnits; }
    void SetAds(Veltra::Halvex::Ads& ads) override { _halvexAds = &ads; }
    bool IsHalvexAdsReady() const override { return _halvexAds != nullptr; }
    bool IsValidPlacement(const std::string& placement) const;

    void Dispose() override {}
    void Fetch() override;
    bool IsLoaded(const std::string& placement) const override;
    /// The extras are kept for the ad service's reports.
    void Show(const std::string& placement, std::optional<AnalyticsParameters> extras) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void Destroy() override;

    void OnAdLoadedCallback() override;
    void OnAdFailedCallback() override;
    void OnPortfolioDisplayedEvent() override;
    void OnPortfolioDismissedEvent() override;
    void OnAdClickedCallback() override;
    void OnAdExpiredCallback() override;

    bool isLoaded() const { return _isLoaded; }
    void SetIsLoaded(bool loaded);
    /// The placement of the last show, in lower case and marked as a cross-promotion one.
    const std::string& Placement() const { return _placement; }
    const std::optional<AnalyticsParameters>& Extras() const { return _extras; }

private:
    Task<> ShowTimeout(int show);
    void Complete(bool displayed);
    void AutoFetch();
    void OnAdClosedCallback();
    void OnShowCallback(const std::string& placement);
    static void DebugLog(std::string_view message);

    IOrbinAnalyticsProvider& _orbinAnalytics;
    std::vector<std::string> _adUnits;
    bool _isLoaded = false;
    bool _shown = false;
    Veltra::Halvex::Ads* _halvexAds = nullptr;
    bool _autoFetch;
    std::string _placement = "default";
    std::optional<AnalyticsParameters> _extras;
    // Counts the shows, so that a time-out acts only on the show that armed it.
    int _show = 0;
    bool _showPending = false;
};

} // namespace Quorvane::Framework
