// The kinds of ad as the ad service sees them, whoever serves them: the full-screen ones and the banner.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tasks/Task.h"
#include "Framework/Analytics/AnalyticsParameters.h"

#include <string>

namespace Quorvane::Framework {

/// An interstitial, rewarded or app-open ad. It loads itself again until it has an ad, and after every show.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    /// Empty when the build uses no ad of this kind.
    virtual const std::string& AdUnit() const = 0;
    /// Whether an ad is ready to show.
    virtual bool IsLoaded() const = 0;
    /// That of the latest show, lower case with the kind's suffix; "default" before the first.
    virtual const std::string& Placement() const = 0;
    virtual const AnalyticsParameters& Extras() const = 0;
    /// From a show until its outcome.
    virtual bool IsShowRunning() const = 0;

    /// Asks the SDK for an ad now, when this kind loads by itself.
    virtual void AutoFetch() = 0;
    /// Ends when the ad has closed, with true (a rewarded ad: when it earned its reward), or with false when it could
    /// not be shown.
    virtual Task<bool> Show(std::string placement, AnalyticsParameters extras) = 0;
    /// Lets go of the SDK and stops loading for good; a running show ends with false.
    virtual void Destroy() = 0;

    /// True when an ad has become ready, false when it no longer is.
    Event<bool> OnAvailabilityChanged;
    /// True when the ad appears, false when it closes.
    Event<bool> OnShown;
    Event<const std::string&> OnAdFailed;
};

/// The banner at the bottom of the screen.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;

    virtual const std::string& AdUnit() const = 0;
    virtual const std::string& Placement() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsShowing() const = 0;

    /// Creates the SDK's banner, which starts loading.
    virtual void InitializeAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Until the next InitializeAd.
    virtual void Destroy() = 0;
    virtual void StartAutoRefresh() = 0;
    virtual void StopAutoRefresh() = 0;

    /// The height in pixels, without and with the safe area below it.
    Event<float, float> OnAdShown;
    Event<const std::string&> OnAdFailed;
    Event<> OnAdClicked;
};

} // namespace Quorvane::Framework
