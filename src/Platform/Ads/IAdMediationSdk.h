// The ad-mediation SDK: it starts once, then loads and shows full-screen ads and one banner per ad unit, each
// under the ad-unit id that the build was given.
//
// Every callback is raised on the main thread, and never inside the call that caused it: at the earliest in the
// next frame. A load is answered once, by loaded or load failed; a show by displayed and later hidden, or by display
// failed. A rewarded ad that was watched to its end raises reward received before hidden.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"

#include <optional>
#include <string>

namespace Quorvane::Platform {

/// Whether the SDK thinks that this user must be asked for consent before ads are personalised.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

/// What the SDK reports at the end of its initialization.
struct AdSdkConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

enum class AdKind { Interstitial, Rewarded, AppOpen, Banner, MediumRectangle };

/// The ones that cover the screen until the player closes them.
constexpr bool IsFullScreen(AdKind kind) {
    return kind == AdKind::Interstitial || kind == AdKind::Rewarded || kind == AdKind::AppOpen;
}

/// EnumName gives the code's name, such as "NoFill".
enum class AdErrorCode {
    Unspecified,
    NoFill,
    NoNetwork,
    NetworkTimeout,
    InvalidAdUnit,
    NotInitialized,
    NotReady,
    AlreadyShowing,
    DisplayFailed,
    Internal,
};

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

/// What the SDK knows of one ad. A text that the SDK does not have is absent, which is not the same as empty.
struct AdInfo {
    std::optional<std::string> adUnit;
    /// Lower case, such as "interstitial", "rewarded", "app_open", "banner" or "medium_rectangle".
    std::optional<std::string> format;
    /// The network that filled the ad.
    std::optional<std::string> network;
    /// The placement that the show was given; banners and app-open ads have none.
    std::optional<std::string> placement;
    /// Paid for this impression, in US dollars.
    double revenue = 0;
};

struct AdReward {
    std::string label;
    int amount = 0;

    /// The SDK's own way of writing it, as in log lines.
    std::string ToString() const;
};

/// The callbacks of one kind of ad. Each carries the ad-unit id first. A kind raises only those that it has:
/// banners have no displayed, display failed or hidden, only rewarded ads a reward, and medium rectangles only
/// their paid impressions.
struct AdEvents {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const AdError&> loadFailed;
    Event<const std::string&, const AdInfo&> displayed;
    Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Event<const std::string&, const AdInfo&> clicked;
    Event<const std::string&, const AdInfo&> hidden;
    Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
    /// Once for every impression that was paid for. The information may be missing.
    Event<const std::string&, const std::optional<AdInfo>&> revenuePaid;
};

class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    // Set before Initialize.

    /// The build's key, given as it is. It is not logged.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;

    /// Starts the SDK, whether or not the device is online; Initialized follows. Every call is answered.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual const Event<const AdSdkConfiguration&>& Initialized() const = 0;

    /// May change at any time, and holds for the ads that are loaded from then on.
    virtual void SetHasUserConsent(bool consent) = 0;

    /// Each opens an overlay of the SDK's over the game.
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;

    virtual const AdEvents& Events(AdKind kind) const = 0;

    // Full-screen ads: `kind` is interstitial, rewarded or app-open; any other throws an ArgumentError.

    /// Ignored while a load of the unit is under way. A unit whose ad is ready keeps it and answers with it: loaded
    /// follows, and the ad stays ready until it is shown or expires.
    virtual void Load(AdKind kind, const std::string& adUnit) = 0;
    /// A shown ad is used up, so this is false from Show on.
    virtual bool IsReady(AdKind kind, const std::string& adUnit) const = 0;
    /// Without a ready ad, or while another full-screen ad shows, display failed follows.
    virtual void Show(AdKind kind, const std::string& adUnit, const std::optional<std::string>& placement,
                      const std::optional<std::string>& customData) = 0;

    // Banners: one per ad unit, at the bottom centre of the safe area, as wide as the screen.

    /// Replaces any banner of the unit, and starts loading; it stays hidden until ShowBanner. A banner that is
    /// shown appears as soon as it has loaded.
    virtual void CreateBanner(const std::string& adUnit) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;
    /// Fills the strip behind the banner, which is as wide as the screen.
    virtual void SetBannerBackgroundColour(const std::string& adUnit, Color colour) = 0;
    /// A banner loads a new ad now and then until this is stopped. It starts so.
    virtual void StartBannerAutoRefresh(const std::string& adUnit) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnit) = 0;

    /// The height in points of a banner that is `width` points wide; -1 for the width of the screen.
    virtual float AdaptiveBannerHeight(float width) const = 0;
    /// Pixels to a point.
    virtual float ScreenDensity() const = 0;
};

} // namespace Quorvane::Platform
