// The cross-promotion ads of the group's other games, as the ad service sees them: their units, whether one is
// ready, a show that always completes, and the state changes that the ad service forwards from the library.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Injection/Lifecycle.h"
#include "Framework/Analytics/AnalyticsParameters.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Veltra::Halvex {
class Ads;
}

namespace Quorvane::Framework {

class IPortfolioAd : public IDisposable {
public:
    /// Raised once per show, with whether the ad was on screen. Its listeners are dropped after each show.
    Event<bool> OnComplete;
    Event<> OnAdClicked;
    Event<> OnAdFailed;
    Event<bool> OnAvailabilityChanged;
    /// True when the library shows the ad, false when it hides it again.
    Event<bool> OnPortfolioShown;

    /// Each is both the library's placement and the placement that the game asks for.
    virtual const std::vector<std::string>& AdUnits() const = 0;
    /// Until it is handed over, no placement is loaded.
    virtual void SetAds(Veltra::Halvex::Ads& ads) = 0;
    virtual bool IsHalvexAdsReady() const = 0;

    virtual void Fetch() = 0;
    virtual bool IsLoaded(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, std::optional<AnalyticsParameters> extras) = 0;
    virtual void RegisterEvents() = 0;
    virtual void UnregisterEvents() = 0;
    virtual void Destroy() = 0;

    // The library's states of a unit, forwarded: Ready, Failed, Shown and Hidden in turn.
    virtual void OnAdLoadedCallback() = 0;
    virtual void OnAdFailedCallback() = 0;
    virtual void OnPortfolioDisplayedEvent() = 0;
    virtual void OnPortfolioDismissedEvent() = 0;
    virtual void OnAdClickedCallback() = 0;
    virtual void OnAdExpiredCallback() = 0;
};

} // namespace Quorvane::Framework
