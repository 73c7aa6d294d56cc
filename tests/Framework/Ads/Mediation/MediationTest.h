// What the mediation tests share: the desktop SDK on the stepped clock, an adapter built from settings that name one
// ad unit of each kind, and fakes for analytics, privacy and the ad service that owns the adapter.
#pragma once

#include "Engine/Application/Screen.h"
#include "Engine/Serialization/Mapping.h"
#include "Framework/Ads/Mediation/MediationAdapter.h"
#include "Framework/Analytics/AnalyticsValues.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"
#include "Framework/Providers/IPrivacyProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "HalvexClient/Privacy/TrackingAuthorization.h"
#include "Platform/Ads/DesktopAdMediationSdk.h"
#include "Support/EngineTest.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework::Testing {

using namespace Quorvane::Testing;

/// Writes down the calls that the ads make, as "<call> <what matters>".
class FakeAnalytics final : public IOrbinAnalyticsProvider {
public:
    void Dispose() override {}
    bool IsReady() const override { return true; }
    std::string FirstOpenTime() const override { return "0"; }
    void SetConsent(bool) override {}
    void OnApplicationPaused(bool) override {}
    using IOrbinAnalyticsProvider::TrackEvent;
    void TrackEvent(const std::string& eventName) override { Note(eventName); }
    // The failing name is compared before anything is noted, so a failed event leaves no line in
    // calls. The overload without parameters never throws this error.
    void TrackEvent(const std::string& eventName, AnalyticsParameters& parameters) override {
        if (eventName == failingEvent)
            throw Error("the service is down");
        Note(eventName + " " + ObjectText(parameters));
    }
    void TrackProgression(const std::string&, const ProgressionEvent&) override {}
    void TrackLogProgress(const std::string&, int) override {}
    // The line holds the text of the error, so "crash TRoas event exception: the service is down"
    // shows both that the adapter caught the failure and what it put in front of it.
    void TrackCrash(const std::exception& error) override { Note(std::string("crash ") + error.what()); }
    void LogPostInstallEvent(const std::string&) override {}
    void SetUserProperty(const std::string& property, const AnalyticsValue& value, bool refreshCatalog) override {
        Note("user property " + property + " " + PlainText(value) + (refreshCatalog ? " refresh" : ""));
    }
    void SetUserProperties(const AnalyticsParameters&, bool) override {}
    void SetCurrentScene(const std::string&) override {}
    void OnGameStarted(GameEvent&) override {}
    void OnGamePlayed(GameEvent&) override {}
    void SetLevelId(int, const std::string&) override {}
    void OnBannerShow(const ImpressionData& impression) override { Note("banner shown " + impression.placement); }
    void OnBannerClick(const ImpressionData&) override {}
    void OnBannerRefresh() override { Note("banner refresh"); }
    // Silent, unlike the overload below that takes the impression data. A test that counts
    // "interstitial shown" lines therefore counts impressions alone.
    void OnInterstitialShown(const std::string&) override {}
    void OnInterstitialShown(const ImpressionData& impression) override {
        Note("interstitial shown " + impression.placement);
    }
    void OnInterstitialClicked(const ImpressionData& impression) override {
        Note("interstitial clicked " + impression.placement);
    }
    // Silent for the same reason as the interstitial's overload with a name: the line comes from
    // the impression data.
    void OnRewardedShown(const std::string&, const AnalyticsParameters&) override {}
    void OnRewardedShown(const ImpressionData& impression) override { Note("rewarded shown " + impression.placement); }
    void OnRewardedClicked(const ImpressionData& impression) override {
        Note("rewarded clicked " + impression.placement);
    }
    void OnRewardedComplete(const std::string& placement) override { Note("rewarded complete " + placement); }
    void OnAppOpenShown(const ImpressionData& impression) override { Note("app-open shown " + impression.placement); }
    void OnAppOpenClicked(const ImpressionData& impression) override {
        Note("app-open clicked " + impression.placement);
    }
    void OnPortfolioShown(const std::string&) override {}
    // The revenue and the fifth argument are left out of the line. An interstitial shown for
    // "pause" without extras reads "impression Test network inter interstitial pause_interstitial"
    // followed by the JSON of the extras.
    void OnMediationImpressionTracked(double, const std::string& networkName, const std::string& adUnitId,
                                      const std::string& adType, const std::string&, const std::string& placementName,
                                      const AnalyticsParameters& extras) override {
        Note("impression " + networkName + " " + adUnitId + " " + adType + " " + placementName + " " +
             ObjectText(extras));
    }
    void OnSecondaryMediationImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                               const std::string&, const AnalyticsParameters&) override {}
    void OnHalvexImpressionTracked(double, const std::string&, const std::string&, const std::string&,
                                   const std::string&, const AnalyticsParameters&) override {}

    /// The calls that start with `prefix`.
    std::vector<std::string> Calls(std::string_view prefix) const {
        // Matching is from the start of the line, so "impression" does not also find the
        // "ad_impression" events. A longer prefix narrows the search to a network, an ad unit or a
        // placement.
        std::vector<std::string> kept;
        std::ranges::copy_if(calls, std::back_inserter(kept),
                             [&](const std::string& call) { return call.starts_with(prefix); });
        return kept;
    }

    // In the order of the calls, and kept until a test clears it, also when the adapter is
    // replaced.
    std::vector<std::string> calls;
    /// TrackEvent throws for this one.
    std::string failingEvent;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

// Answers at once and without any dialog: offers are allowed, nothing is to be erased, and the
// tasks it returns are already complete.
class FakePrivacy final : public IPrivacyProvider {
public:
    Task<std::shared_ptr<IErasureAdapter>> RequestErasureAsync() override {
        // The task succeeds with a null adapter, so a caller gets an answer but no erasure to work
        // with.
        return CompletedTask<std::shared_ptr<IErasureAdapter>>(nullptr);
    }
    Task<bool> IsErasureRequested() override { return CompletedTask(false); }
    void ShowPrivacyPage() override {}
    bool IsPersonalizedOffersAllowed() const override { return true; }
    bool IsOptionsDialogRequired() const override { return false; }
    Task<> OnShowOptionsDialogButtonClicked() override { return CompletedTask(); }
    Veltra::Halvex::TrackingAuthorizationStatus GetTrackingStatus() const override { return status; }
    bool IsPaymentServicesActApplicable() const override { return false; }

    // Read anew at each GetTrackingStatus call, so a test can change it at any time.
    Veltra::Halvex::TrackingAuthorizationStatus status = Veltra::Halvex::TrackingAuthorizationStatus::Authorized;
};

/// Stands for the ad service: its banner initialization creates the banner and shows it.
class FakeHost final : public IMediationAdHost {
public:
    void OnInitialized() override { ++initializations; }
    // The call is counted even without an adapter. With one, the banner is created before it is
    // shown, in the same call.
    void InitializeBanner() override {
        ++bannerInitializations;
        if (adapter) {
            adapter->Banner().InitializeAd();
            adapter->Banner().Show();
        }
    }

    // Not owned. Whoever replaces the fixture's adapter has to set this again, as Make does, since
    // the old object is destroyed by the replacement.
    MediationAdapter* adapter = nullptr;
    int initializations = 0;
    int bannerInitializations = 0;
};

// Each test gets a new fixture, but the adapters made within one test share its SDK, settings,
// analytics and host. That is what lets a test see whether a disposed adapter still acts.
class MediationTest : public EngineTest {
protected:
    MediationTest() {
        OrbinLog::SetOnLog([this](std::string_view tag, std::string_view message) {
            // Tag and message are joined by the log's own Format, and OrbinLogged searches the
            // joined line.
            orbinLog.push_back(OrbinLog::Format(tag, message));
        });
        // The four short names are the ad unit ids that later turn up in the analytics calls and
        // log lines, such as "inter" in "impression Test network inter". Make dereferences
        // MaxSdkAdUnits(), so the settings must name the ad units before the first adapter is
        // made.
        PopulateFromJsonText(settings, R"({"maxSdkKey": "key", "maxSdkAdUnits": {
            "BannerAdUnit": {"android": "banner"}, "InterstitialAdUnit": {"android": "inter"},
            "RewardedVideoAdUnit": {"android": "reward"}, "AppOpenAdUnit": {"android": "open"}}})");
    }

    /// A new adapter in place of the current one, which is disposed as a framework restart does.
    MediationAdapter& Make() {
        // The old adapter is disposed before the new one is constructed, because both work on the
        // same SDK and host. Without that order two live adapters would overlap for a moment.
        if (adapter)
            adapter->Dispose();
        adapter = std::make_unique<MediationAdapter>(sdk, Get<Screen>(), settings, *settings.MaxSdkAdUnits(), analytics,
                                                     host);
        // Follows the assignment above, which has just destroyed the adapter the host pointed to
        // until now.
        host.adapter = adapter.get();
        return *adapter;
    }
    /// Makes the adapter and starts the SDK.
    MediationAdapter& Start() {
        MediationAdapter& made = Make();
        // Runs the engine until the load is done, so the adapter has its answer from the SDK when
        // this returns. The ads themselves are not loaded yet.
        Finish(made.LoadInitAsync());
        return made;
    }
    /// Starts, and runs until every ad has loaded.
    MediationAdapter& StartLoaded() {
        MediationAdapter& made = Start();
        // The ads don't all start with the SDK: the banner, for one, is asked for between 0.2 and
        // 0.3 seconds after it. Two seconds leave room for those delays and for the loads.
        RunSeconds(2);
        return made;
    }

    /// The framework's log lines that contain `part`.
    long OrbinLogged(std::string_view part) const {
        // Counts lines and not occurrences within a line. The number serves as a yes or no in
        // EXPECT_TRUE, and two counts can be subtracted to see what a step added.
        return std::ranges::count_if(orbinLog,
                                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    /// Closes the full-screen ad that shows.
    void Close() {
        // A failed ASSERT leaves this method but not the test that called it. The frame after the
        // tap lets the ad react before the caller goes on.
        ASSERT_TRUE(Tap("TestAdClose"));
        RunFrames(1);
    }

    // The engine's own SDK object, not a copy, so what is scripted on it holds for the adapters
    // made afterwards.
    Platform::DesktopAdMediationSdk& sdk = Get<Platform::DesktopAdMediationSdk>();
    OrbinFrameworkSettings settings;
    FakeAnalytics analytics;
    FakePrivacy privacy;
    FakeHost host;
    // Declared after the settings, analytics and host that it is constructed with, so it is
    // destroyed before them.
    std::unique_ptr<MediationAdapter> adapter;
    std::vector<std::string> orbinLog;
};

} // namespace Quorvane::Framework::Testing
