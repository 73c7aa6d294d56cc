// The ad service over the desktop SDK on the stepped clock: the premium gate, the show flows and their records, the
// banner's wishes, premium at run time, and a framework restart on the same SDK.
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Census.h"
#include "Engine/Injection/Container.h"
#include "Engine/Time/Time.h"
#include "Framework/Ads/AdServiceInstaller.h"
#include "Framework/Ads/CrossPromotion/PortfolioAd.h"
#include "Framework/Ads/MediationAdService.h"
#include "Framework/Ads/PlaceholderAdService.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Halvex/Session/SessionAdapter.h"
#include "Framework/Providers/IRatingProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "HalvexClient/Session/Session.h"
#include "Mediation/MediationTest.h"

namespace Quorvane::Framework::Testing {
namespace {

using Status = Veltra::Halvex::TrackingAuthorizationStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Notes whether the player was called happy on each occasion and shows no prompt. The occasion is
// stored before the failure is thrown, so a test can see that a failing prompt was asked.
class FakeRating final : public IRatingProvider {
public:
    void Dispose() override {}
    bool IsReady() const override { return true; }
    bool WillShowFirstRating() const override { return false; }
    bool OnReadyToShowRating(bool isPlayerHappy) override {
        occasions.push_back(isPlayerHappy);
        if (failing)
            throw Error("the store is away");
        return false;
    }
    void ForceShow() override {}

    std::vector<bool> occasions;
    bool failing = false;
};

/// Offline unless told otherwise; online, its session leads to no backend.
class FakeSession final : public ISessionProvider {
public:
    Task<> RetryLogin(bool, bool) override { return CompletedTask(); }
    // Each call builds a session of its own, so nothing set on one is found on the next.
    std::shared_ptr<ISessionAdapter> Get() const override {
        return std::make_shared<SessionAdapter>(std::make_shared<Veltra::Halvex::Session>(
            Veltra::Halvex::IdentitySessionParameters{.serverUrl = "http://127.0.0.1:9"}));
    }
    Task<std::shared_ptr<ISessionAdapter>> GetAsync() override { return CompletedTask(Get()); }
    bool IsReady() const override { return online; }
    std::string GetHalvexAccountId() const override { return {}; }
    bool IsPlayerBanned() const override { return false; }
    bool HasInternetReachability() const override { return online; }
    DateTime GetBannedUntil() const override { return {}; }
    void SetIsLoggedIn(bool) override {}
    void CreateSession() override {}
    Task<> TryToRestoreSession() override { return CompletedTask(); }

    bool online = false;
};

/// Always has an ad, and ends each show at once as the cross-promotion ad ends one: it raises its completion and drops
/// every listener of it.
class InstantPortfolio final : public IPortfolioAd {
public:
    void Dispose() override {}
    const std::vector<std::string>& AdUnits() const override { return _units; }
    void SetAds(Veltra::Halvex::Ads&) override {}
    bool IsHalvexAdsReady() const override { return true; }
    void Fetch() override {}
    bool IsLoaded(const std::string&) const override { return true; }
    // Raising comes first: cleared earlier, the listeners would miss their completion. Both happen
    // inside Show, so a caller has its answer before the call returns.
    void Show(const std::string&, std::optional<AnalyticsParameters>) override {
        OnComplete.Raise(true);
        OnComplete.Clear();
    }
    void RegisterEvents() override {}
    void UnregisterEvents() override {}
    void Destroy() override {}
    void OnAdLoadedCallback() override {}
    void OnAdFailedCallback() override {}
    void OnPortfolioDisplayedEvent() override {}
    void OnPortfolioDismissedEvent() override {}
    void OnAdClickedCallback() override {}
    void OnAdExpiredCallback() override {}

private:
    std::vector<std::string> _units{"Portfolio"};
};

// Holds the current service over fakes that stay the same for the whole test. The steps go
// MakeService, StartService, StartLoaded, each building on the one before, and a test picks the
// stage it needs: built, initialised, or with ads in hand.
class AdServiceTest : public MediationTest {
protected:
    // Premium and VIP are static state that outlives a test, so both are reset before a service is
    // made.
    AdServiceTest() {
        OrbinFrameworkData::SetIsPremium(false);
        OrbinFrameworkData::SetIsVip(false);
        // Pacing that lets every ad through, so that each test closes only what it is about.
        OrbinFrameworkConfigData data;
        data.timeBeforeFirstInterstitial = 0;
        data.interstitialFrequency = 0;
        data.delayBetweenRewardedVideoAndInterstitial = 0;
        data.sessionBeforeFirstAppOpenColdStartSoftLaunch = -1;
        data.sessionBeforeFirstAppOpenSoftLaunchSoftLaunch = -1;
        data.appOpenAdCooldownDuration = 0;
        SetConfigs(data);
    }

    // Tests take a copy with Data, alter it and hand it back whole, so changes made earlier in the
    // same test stay in force.
    void SetConfigs(const OrbinFrameworkConfigData& data) { configs.SetData(data); }
    OrbinFrameworkConfigData Data() const { return configs.Data(); }

    /// A new service in place of the current one, which is disposed as a framework restart does.
    MediationAdService& MakeService() {
        // Disposing comes first because the two overlap: make_unique finishes the new service
        // before the assignment destroys the old one. References to the replaced service dangle
        // from then on.
        if (service)
            service->Dispose();
        service = std::make_unique<MediationAdService>(settings, configs, analytics, rating, *settings.MaxSdkAdUnits(),
                                                       portfolio, session, privacy, sdk, Get<Time>(), Get<Screen>(),
                                                       Get<Audio>());
        return *service;
    }
    // Returns before the banner is created, which leaves room to subscribe and still hear the
    // first banner failure.
    MediationAdService& StartService() {
        MediationAdService& made = MakeService();
        Finish(made.LoadInitAsync());
        return made;
    }
    /// Started, with every ad loaded and the banner created.
    MediationAdService& StartLoaded() {
        MediationAdService& made = StartService();
        RunSeconds(2);
        return made;
    }

    /// Watches the service's shown events and banner failures.
    void Listen(IAdProvider& ads) {
        // The lists are shared by every service listened to in a test. A show that runs its course
        // adds three entries: displayed, completed with its outcome, and dismissed, so true, true,
        // false is a full success.
        Keep(ads.OnInterstitialShown.Subscribe([this](bool shown) { interstitialShown.push_back(shown); }));
        Keep(ads.OnRewardedShown.Subscribe([this](bool shown) { rewardedShown.push_back(shown); }));
        Keep(ads.OnAppOpenShown.Subscribe([this](bool shown) { appOpenShown.push_back(shown); }));
        Keep(ads.OnBannerFailed.Subscribe([this] { ++bannerFailures; }));
    }
    void Keep(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    /// Watches the ad to its end and closes it.
    void WatchAndClose() {
        // The half second takes the watch past the countdown, so the close counts as watched to
        // the end.
        RunSeconds(Platform::DesktopAdMediationSdk::CountdownSeconds + 0.5);
        Close();
    }

    // The service goes on using these objects, so they are declared before it and destroyed after
    // it.
    OrbinFrameworkConfigs configs;
    FakeRating rating;
    FakeSession session;
    PortfolioAd portfolio{analytics, {"Portfolio"}, true};
    std::unique_ptr<MediationAdService> service;
    std::vector<bool> interstitialShown;
    std::vector<bool> rewardedShown;
    std::vector<bool> appOpenShown;
    int bannerFailures = 0;

private:
    // Declared last and so destroyed first: the listeners are gone before the service and the
    // lists they write to.
    std::vector<Subscription> _subscriptions;
};

// One loaded service goes through three ways of losing ads. Each must close interstitials and app
// opens and leave the rewarded video working.
TEST_F(AdServiceTest, TheGateKeepsPremiumVipAndSwitchedOffPlayersFromAllButRewardedVideos) {
    struct Case {
        const char* name;
        bool premium;
        bool vip;
        bool adsEnabled;
    };
    MediationAdService& ads = StartLoaded();
    Listen(ads);
    // VIP and premium destroy the banner and the interstitial, so they come after the switch, which finds an
    // interstitial loaded; the gate refuses before it looks for one.
    for (const Case& c :
         {Case{"ads off", false, false, false}, Case{"vip", false, true, true}, Case{"premium", true, false, true}}) {
        SCOPED_TRACE(c.name);
        OrbinFrameworkData::SetIsVip(c.vip);
        OrbinFrameworkConfigData data = Data();
        data.isAdsEnabled = c.adsEnabled;
        SetConfigs(data);
        OrbinFrameworkData::SetIsPremium(c.premium);
        interstitialShown.clear();
        appOpenShown.clear();
        rating.occasions.clear();
        orbinLog.clear();

        EXPECT_FALSE(ads.CanShowInterstitial("pause"));
        EXPECT_FALSE(ads.WillShowAppOpen(AppOpenPlacement::ColdStart));
        EXPECT_FALSE(ads.WillShowAppOpen(AppOpenPlacement::SoftLaunch));
        // A refusal still reports: one false to the shown listeners and a happy occasion to the
        // rating prompt, no ad having come up. The reason logged is the same for VIP and for
        // switched-off ads.
        EXPECT_FALSE(Finish(ads.ShowInterstitial("pause", true, {})));
        EXPECT_EQ(OrbinLogged("User is premium, not displaying interstitial"), 1);
        EXPECT_THAT(interstitialShown, ElementsAre(false));
        EXPECT_THAT(rating.occasions, ElementsAre(true));
        EXPECT_FALSE(Finish(ads.ShowAppOpen(AppOpenPlacement::ColdStart, "cold_start", {})));
        EXPECT_EQ(OrbinLogged("User is premium, not displaying app open"), 1);
        EXPECT_THAT(appOpenShown, ElementsAre(false));

        ASSERT_TRUE(ads.HasRewardedVideo("revive"));
        Task<bool> rewarded = ads.ShowRewarded("revive", {});
        WatchAndClose();
        EXPECT_TRUE(Finish(std::move(rewarded)));
        // The watched video is used up, and the next case asserts that another is loaded.
        RunSeconds(2);
    }
}

TEST_F(AdServiceTest, ARewardedVideoGrantsOnlyWhenWatchedAndStampsTheLastAd) {
    MediationAdService& ads = StartLoaded();
    Listen(ads);
    EXPECT_EQ(ads.GetSecondsSinceLastAd(), AdService::NoAdYet);

    Task<bool> early = ads.ShowRewarded("Revive-Reward", {});
    // Stamped as soon as the show is asked for, before a frame has run.
    EXPECT_EQ(ads.GetSecondsSinceLastAd(), 0);
    RunFrames(3);
    // The mixed-case placement comes out in lower case, with a suffix for the kind of ad.
    EXPECT_EQ(ads.Adapter().Rewarded().Placement(), "revive-reward_rewarded");
    Close();
    EXPECT_FALSE(Finish(std::move(early)));
    // Displayed, not earned, dismissed: closed before the countdown ended, the completion carries
    // false and is not reported to analytics.
    EXPECT_THAT(rewardedShown, ElementsAre(true, false, false));
    EXPECT_THAT(analytics.Calls("rewarded complete"), IsEmpty());

    RunSeconds(2);
    rewardedShown.clear();
    Task<bool> watched = ads.ShowRewarded("revive-reward", {});
    WatchAndClose();
    EXPECT_TRUE(Finish(std::move(watched)));
    EXPECT_THAT(rewardedShown, ElementsAre(true, true, false));
    EXPECT_THAT(analytics.Calls("rewarded complete"), ElementsAre("rewarded complete revive-reward_rewarded"));
    RunSeconds(3);
    // 5.5 s of watching and 3 s more make 8.5, counted in whole seconds; a stamp at the close
    // would give 3.
    EXPECT_EQ(ads.GetSecondsSinceLastAd(), 8) << "from the start of the show, which was watched for 5.5 s";
}

TEST_F(AdServiceTest, ARewardedVideosCompletionIsHeardBeforeItIsReportedToAnalytics) {
    MediationAdService& ads = StartLoaded();
    // The listener writes into the analytics' own list of calls, so a single list shows the order
    // of both. The display, too, is heard before it is reported.
    const Subscription hearing = ads.OnRewardedShown.Subscribe(
        [this](bool shown) { analytics.calls.push_back(std::string("rewarded event ") + (shown ? "true" : "false")); });
    Task<bool> watched = ads.ShowRewarded("revive", {});
    WatchAndClose();
    EXPECT_TRUE(Finish(std::move(watched)));
    EXPECT_THAT(analytics.Calls("rewarded "),
                ElementsAre("rewarded event true", "rewarded shown revive_rewarded", "rewarded event true",
                            "rewarded complete revive_rewarded", "rewarded event false"));
}

TEST_F(AdServiceTest, TesterSkipsSucceedWithoutAnAdARatingCallOrAPacingRecord) {
    MediationAdService& ads = StartLoaded();
    Listen(ads);
    // The gate closed by the remote switch, which takes no ad away as premium and VIP do.
    OrbinFrameworkConfigData data = Data();
    data.isAdsEnabled = false;
    SetConfigs(data);
    // Skipping comes before the gate: with ads switched off a show still answers true. One true is
    // raised instead of the usual three entries, and the loaded interstitial stays unused.
    ads.IsInterstitialSkipped = true;
    ads.IsRewardedSkipped = true;
    EXPECT_TRUE(Finish(ads.ShowInterstitial("pause", true, {})));
    EXPECT_TRUE(Finish(ads.ShowRewarded("revive", {})));
    EXPECT_THAT(interstitialShown, ElementsAre(true));
    EXPECT_THAT(rewardedShown, ElementsAre(true));
    EXPECT_THAT(rating.occasions, IsEmpty());
    EXPECT_EQ(ads.GetSecondsSinceLastAd(), AdService::NoAdYet);
    EXPECT_TRUE(ads.HasInterstitial("pause")) << "nothing was shown";
}

TEST_F(AdServiceTest, AnInterstitialRaisesDisplayedCompletedAndDismissedAndTellsTheRatingPromptOfAnUnhappyOccasion) {
    MediationAdService& ads = StartLoaded();
    Listen(ads);
    ASSERT_TRUE(ads.CanShowInterstitial("pause"));
    Task<bool> shown = ads.ShowInterstitial("Game_Paused", true, {{"level", 3}});
    // Told at the request, before a frame has run. False goes with an ad that is about to show; a
    // refused show passes true.
    EXPECT_THAT(rating.occasions, ElementsAre(false));
    RunFrames(3);
    Close();
    EXPECT_TRUE(Finish(std::move(shown)));
    EXPECT_THAT(interstitialShown, ElementsAre(true, true, false));
    EXPECT_EQ(ads.GetSecondsSinceLastAd(), 0);

    OrbinFrameworkConfigData data = Data();
    data.interstitialFrequency = 100;
    SetConfigs(data);
    // The fake throws from inside the show, and the task still ends with a plain false.
    rating.failing = true;
    EXPECT_FALSE(Finish(ads.ShowInterstitial("pause", true, {})));
    EXPECT_EQ(OrbinLogged("Interstitial ad display conditions are not met."), 1);
    EXPECT_THAT(rating.occasions, ElementsAre(false, true)) << "a failing prompt does not fail the show";
}

TEST_F(AdServiceTest, AnInterstitialAskedForWhileOneRunsIsRefusedAndLeavesTheRunningOneAlone) {
    // A long interval, yet the first interstitial passes, as none went before it. Had a refused
    // request been recorded as a show, the CanShowInterstitial check below would turn false.
    OrbinFrameworkConfigData data = Data();
    data.interstitialFrequency = 100;
    SetConfigs(data);
    MediationAdService& ads = StartLoaded();
    Listen(ads);
    Task<bool> first = ads.ShowInterstitial("pause", true, {});
    // Both asked for before the SDK has taken the first one's ad.
    for (Task<bool> (*ask)(MediationAdService&) :
         {+[](MediationAdService& service) { return service.ShowInterstitial("pause", true, {}); },
          +[](MediationAdService& service) { return service.ForceToShowInterstitial(); }}) {
        Task<bool> refused = ask(ads);
        // Refused within the call itself: the task is done although no frame has run.
        ASSERT_TRUE(refused.IsDone());
        EXPECT_FALSE(refused.Result());
    }
    EXPECT_TRUE(ads.CanShowInterstitial("pause")) << "the pacing is as the first show left it";
    EXPECT_THAT(interstitialShown, IsEmpty());
    RunFrames(3);
    // The third request comes with the ad on screen and is turned away too. The single false among
    // the occasions belongs to the first request.
    EXPECT_FALSE(Finish(ads.ShowInterstitial("pause", true, {})));
    EXPECT_THAT(rating.occasions, ElementsAre(false)) << "no occasion while an interstitial is on screen";
    Close();
    EXPECT_TRUE(Finish(std::move(first)));
    EXPECT_THAT(interstitialShown, ElementsAre(true, true, false));
}

TEST_F(AdServiceTest, ARewardedOrAppOpenAdAskedForWhileOneRunsIsRefusedAndLeavesTheRunningOneAlone) {
    // Rewarded and app-open shows go through the same steps, told apart by a function pointer and
    // the list their events land in. The lists are not cleared between the cases, which works
    // because each case reads a different one.
    struct Case {
        const char* name;
        Task<bool> (*show)(MediationAdService&);
        const std::vector<bool>* shown;
        /// Whether a soft launch may have an ad after the two refusals below; refused app-open shows count as launches
        /// without one.
        bool softLaunchAllowed;
    };
    OrbinFrameworkConfigData data = Data();
    // Turns on the sound reset, whose log line the test counts to see that a refusal does not
    // trigger it.
    data.isAudioResetEnabled = true;
    data.appOpenAdCooldownDuration = 100;
    // Two launches without an ad allow the next soft launch. The two refused app-open shows make
    // up that number; two refused rewarded shows add nothing to it.
    data.appOpenAdCooldownLaunch = 2;
    SetConfigs(data);
    for (const Case& c :
         {Case{"rewarded", +[](MediationAdService& ads) { return ads.ShowRewarded("revive", {}); }, &rewardedShown,
               false},
          Case{"app open",
               +[](MediationAdService& ads) { return ads.ShowAppOpen(AppOpenPlacement::ColdStart, "cold_start", {}); },
               &appOpenShown, true}}) {
        SCOPED_TRACE(c.name);
        MediationAdService& ads = StartLoaded();
        Listen(ads);
        // Counted from here, as the log keeps the lines of the case before.
        const long audioResets = OrbinLogged("Fixing audio after ads...");
        Task<bool> first = c.show(ads);
        // Once before the SDK has taken the first one's ad, once while it is on screen.
        Task<bool> refused = c.show(ads);
        ASSERT_TRUE(refused.IsDone());
        EXPECT_FALSE(refused.Result());
        RunFrames(3);
        EXPECT_FALSE(Finish(c.show(ads)));
        EXPECT_THAT(*c.shown, ElementsAre(true)) << "the running ad is not reported as not shown";
        EXPECT_EQ(OrbinLogged("Fixing audio after ads..."), audioResets) << "nor its sound reset while it plays";
        EXPECT_EQ(ads.WillShowAppOpen(AppOpenPlacement::SoftLaunch), c.softLaunchAllowed)
            << "nor its pacing recorded before it ends";
        WatchAndClose();
        EXPECT_TRUE(Finish(std::move(first)));
        EXPECT_THAT(*c.shown, ElementsAre(true, true, false));
    }
}

TEST_F(AdServiceTest, AShowWhoseAttemptsAllFailEndsFalseAndLeavesNoInterstitialRunning) {
    sdk.Script("inter", {.failingDisplays = -1});
    sdk.Script("open", {.failingDisplays = -1});
    MediationAdService& ads = StartLoaded();
    Listen(ads);
    Task<bool> interstitial = ads.ShowInterstitial("pause", true, {});
    EXPECT_FALSE(Finish(std::move(interstitial), 30));
    EXPECT_THAT(interstitialShown, ElementsAre(false));
    Task<bool> appOpen = ads.ShowAppOpen(AppOpenPlacement::ColdStart, "cold_start", {});
    EXPECT_FALSE(Finish(std::move(appOpen), 30));
    EXPECT_THAT(appOpenShown, ElementsAre(false));

    rating.occasions.clear();
    OrbinFrameworkConfigData data = Data();
    // Refused on pacing now. While an interstitial runs, a refused request leaves the rating
    // prompt alone, so the occasion noted here shows that the failed show has ended its run.
    data.interstitialFrequency = 100;
    SetConfigs(data);
    EXPECT_FALSE(Finish(ads.ShowInterstitial("pause", true, {})));
    EXPECT_THAT(rating.occasions, ElementsAre(true)) << "a refusal tells the rating prompt only when no ad is running";
}

TEST_F(AdServiceTest, AnAppOpenAdThatIsNotLoadedOrRefusedOnASoftLaunchCountsALaunchWithoutAnAd) {
    struct Case {
        const char* name;
        AppOpenPlacement placement;
        bool loaded;
        bool coldStartAllowed;
        bool counted;
    };
    for (const Case& c : {Case{"soft launch, not loaded", AppOpenPlacement::SoftLaunch, false, true, true},
                          Case{"cold start, not loaded", AppOpenPlacement::ColdStart, false, true, true},
                          Case{"cold start, refused", AppOpenPlacement::ColdStart, true, false, false},
                          Case{"soft launch, refused", AppOpenPlacement::SoftLaunch, true, true, true}}) {
        SCOPED_TRACE(c.name);
        OrbinFrameworkConfigData data = Data();
        // One counted launch without an ad is enough to let the next soft launch through, so
        // WillShowAppOpen turning true reveals the count.
        data.appOpenAdCooldownLaunch = 1;
        data.appOpenAdOnColdStart = c.coldStartAllowed;
        SetConfigs(data);
        // A service that was made but not started has no ad loaded. Each case gets a new one, so
        // no count carries over from the case before.
        MediationAdService& ads = c.loaded ? StartLoaded() : MakeService();
        ASSERT_EQ(ads.HasAppOpen("x"), c.loaded);
        EXPECT_FALSE(ads.WillShowAppOpen(AppOpenPlacement::SoftLaunch));
        EXPECT_FALSE(Finish(ads.ShowAppOpen(c.placement, "x", {})));
        // The answer rests on the pacing and not on a loaded ad: it turns true in the first two
        // cases as well. A refused cold start is the one that adds nothing.
        EXPECT_EQ(ads.WillShowAppOpen(AppOpenPlacement::SoftLaunch), c.counted);
    }
}

TEST_F(AdServiceTest, AnAppOpenAdEndsWithItsOutcomeAndWithoutStampingTheLastAd) {
    MediationAdService& ads = StartLoaded();
    Listen(ads);
    Task<bool> shown = ads.ShowAppOpen(AppOpenPlacement::ColdStart, "cold_start", {});
    RunFrames(3);
    Close();
    EXPECT_TRUE(Finish(std::move(shown)));
    EXPECT_THAT(appOpenShown, ElementsAre(true, true, false));
    // Unlike an interstitial or a rewarded video, an app-open ad leaves the time of the last ad
    // alone.
    EXPECT_EQ(ads.GetSecondsSinceLastAd(), AdService::NoAdYet);
}

TEST_F(AdServiceTest, AForcedInterstitialPassesTheSwitchedOffAdsAndAPortfolioOfAnotherPlacementCompletesFalse) {
    MediationAdService& ads = StartLoaded();
    OrbinFrameworkConfigData data = Data();
    data.isAdsEnabled = false;
    // Switched off after loading, so that an interstitial is there to be forced.
    SetConfigs(data);
    Task<bool> forced = ads.ForceToShowInterstitial();
    RunFrames(3);
    EXPECT_EQ(ads.Adapter().Interstitial().Placement(), "forced_interstitial");
    Close();
    EXPECT_TRUE(Finish(std::move(forced)));
    EXPECT_EQ(ads.GetSecondsSinceLastAd(), AdService::NoAdYet);

    std::vector<bool> completions;
    bool started = false;
    // The portfolio knows one placement, and this is another: the completion comes inside the call
    // with false, and the start callback is not run.
    ads.ShowPortfolio("Elsewhere", [&](bool shown) { completions.push_back(shown); }, [&] { started = true; }, {});
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_FALSE(started);
    EXPECT_EQ(OrbinLogged("Portfolio ad is not loaded yet."), 1);
}

TEST_F(AdServiceTest, AHundredCrossPromotionShowsLeaveNothingBehind) {
    // Declared before the service that uses it, so it is destroyed after it. The fixture's own
    // portfolio and service take no part here.
    InstantPortfolio instant;
    MediationAdService ads(settings, configs, analytics, rating, *settings.MaxSdkAdUnits(), instant, session, privacy,
                           sdk, Get<Time>(), Get<Screen>(), Get<Audio>());
    Finish(ads.LoadInitAsync());
    RunSeconds(2);
    // Taken by value after the start-up has settled; these figures must stay put while the shows
    // change the live ones.
    const Census before = ThreadCensus();
    int completions = 0;
    // No frame runs between the shows or before the second count, so anything whose release waits
    // for a later frame would be found.
    for (int show = 0; show < 100; ++show)
        ads.ShowPortfolio("Portfolio", [&completions](bool) { ++completions; }, {}, {});
    EXPECT_EQ(completions, 100);
    const Census& after = ThreadCensus();
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.tasks, before.tasks);
    EXPECT_EQ(after.listeners, before.listeners);
}

TEST_F(AdServiceTest, ABannerWishMadeBeforeTheSdkIsUpOutweighsTheRemoteSwitch) {
    // The wish has three states: none, show and hide. The last two cases set it against the remote
    // switch, and the wish wins both times.
    struct Case {
        const char* name;
        bool autoShow;
        std::optional<bool> wish;
        bool showing;
    };
    for (const Case& c :
         {Case{"remote on", true, std::nullopt, true}, Case{"remote off", false, std::nullopt, false},
          Case{"shown while starting", false, true, true}, Case{"hidden while starting", true, false, false}}) {
        SCOPED_TRACE(c.name);
        OrbinFrameworkConfigData data = Data();
        data.maxAutoShowBanner = c.autoShow;
        SetConfigs(data);
        MediationAdService& ads = MakeService();
        orbinLog.clear();
        // Compared with true or false, an empty optional equals neither, so a case without a wish
        // makes no call.
        if (c.wish == true)
            ads.ShowBanner();
        if (c.wish == false)
            ads.HideBanner();
        EXPECT_FALSE(ads.IsBannerShowing());
        if (c.wish == true)
            EXPECT_EQ(OrbinLogged("Banner will show after MediationAdService  init"), 1);
        Finish(ads.LoadInitAsync());
        // A finished start does not mean that the banner is there; it has no height until the
        // clock has moved on.
        EXPECT_FALSE(ads.TryGetBannerHeight(false));
        RunSeconds(1);
        EXPECT_EQ(ads.IsBannerShowing(), c.showing);
        EXPECT_EQ(ads.Adapter().Banner().IsShowing(), c.showing);
    }
}

TEST_F(AdServiceTest, TheBannerShowsOnceHidesAndReportsItsHeight) {
    MediationAdService& ads = StartLoaded();
    ASSERT_TRUE(ads.IsBannerShowing());
    orbinLog.clear();
    // A repeated call changes nothing and leaves a log line; hiding twice below does the same.
    ads.ShowBanner();
    EXPECT_EQ(OrbinLogged("Banner is already showing"), 1);
    ads.HideBanner();
    EXPECT_FALSE(ads.Adapter().Banner().IsShowing());
    ads.HideBanner();
    EXPECT_EQ(OrbinLogged("Banner is not displayed"), 1);
    ads.ShowBanner();
    EXPECT_TRUE(ads.Adapter().Banner().IsShowing());

    ASSERT_TRUE(ads.IsBannerLoaded());
    const std::optional<float> height = ads.TryGetBannerHeight(false);
    const std::optional<float> withSafeArea = ads.TryGetBannerHeight(true);
    ASSERT_TRUE(height && withSafeArea);
    EXPECT_GT(*height, 0);
    EXPECT_EQ(*withSafeArea, *height + Get<Screen>().SafeArea().y);
}

TEST_F(AdServiceTest, ABannerThatFailsToLoadIsReportedWithoutAHeightAndTriedAgainUntilItLoads) {
    sdk.Script("banner", {.failingLoads = 2});
    MediationAdService& ads = StartService();
    Listen(ads);
    RunSeconds(0.5);
    EXPECT_EQ(bannerFailures, 1);
    EXPECT_FALSE(ads.IsBannerLoaded());
    EXPECT_FALSE(ads.TryGetBannerHeight(true));
    RunSeconds(3);
    // Two failures, then a third attempt that loads: the first failure falls in the opening half
    // second, the rest within three more.
    EXPECT_EQ(bannerFailures, 2);
    EXPECT_TRUE(ads.IsBannerLoaded());
    EXPECT_TRUE(ads.TryGetBannerHeight(false));
    EXPECT_EQ(sdk.State(Platform::AdKind::Banner, "banner"), Platform::AdUnitState::Showing);
}

TEST_F(AdServiceTest, ABannerOfAPlayerWhoseVipRanOutAtStartUpIsTriedAgainUntilItLoads) {
    sdk.Script("banner", {.failingLoads = 2});
    // The service starts for a VIP and loses that state before the banner is made. The retries
    // have to work from there as for an ordinary player: two failures, then a loaded banner.
    OrbinFrameworkData::SetIsVip(true);
    MediationAdService& ads = StartService();
    Listen(ads);
    // The store finds the subscription lapsed before the banner is created.
    OrbinFrameworkData::SetIsVip(false);
    RunSeconds(0.5);
    EXPECT_EQ(bannerFailures, 1);
    RunSeconds(3);
    EXPECT_EQ(bannerFailures, 2);
    EXPECT_TRUE(ads.IsBannerLoaded());
    EXPECT_EQ(sdk.State(Platform::AdKind::Banner, "banner"), Platform::AdUnitState::Showing);
}

TEST_F(AdServiceTest, OneStartCreatesOneBannerAndRecordsOneImpression) {
    StartLoaded();
    RunSeconds(2);
    EXPECT_THAT(analytics.Calls("impression Test network banner"), SizeIs(1));
    EXPECT_THAT(analytics.Calls("banner shown"), SizeIs(1));
    EXPECT_THAT(analytics.Calls("banner refresh"), SizeIs(1));
}

TEST_F(AdServiceTest, NoBannerShowsWithoutRoomKeptForItDuringARestart) {
    MediationAdService& ads = StartLoaded();
    ASSERT_EQ(sdk.State(Platform::AdKind::Banner, "banner"), Platform::AdUnitState::Showing);
    // The same service is disposed and started again, while the SDK lives on from the run in which
    // its banner was showing.
    ads.Dispose();
    sdk.ScriptInitialization(Platform::ConsentDialogState::DoesNotApply, 1);
    // The task is held, not finished, so that the checks fall in the middle of the restart.
    Task<> loading = ads.LoadInitAsync();
    RunFrames(1);
    EXPECT_FALSE(ads.IsBannerShowing());
    EXPECT_NE(sdk.State(Platform::AdKind::Banner, "banner"), Platform::AdUnitState::Showing);
    Finish(std::move(loading));
    RunSeconds(1);
    EXPECT_TRUE(ads.IsBannerShowing() && ads.IsBannerLoaded());
    EXPECT_EQ(sdk.State(Platform::AdKind::Banner, "banner"), Platform::AdUnitState::Showing);
}

TEST_F(AdServiceTest, PremiumTakesTheBannerAndTheInterstitialAtOnceAndLeavesTheRewardedVideo) {
    MediationAdService& ads = StartLoaded();
    Listen(ads);
    ASSERT_TRUE(ads.IsBannerLoaded() && ads.IsBannerShowing());
    // No frame runs from here to the checks, so the removal must happen inside the setter.
    // Listeners learn of it as a banner failure.
    OrbinFrameworkData::SetIsPremium(true);
    EXPECT_EQ(bannerFailures, 1);
    EXPECT_FALSE(ads.IsBannerLoaded() || ads.IsBannerShowing());
    EXPECT_FALSE(ads.TryGetBannerHeight(true));
    EXPECT_FALSE(ads.HasInterstitial("pause"));
    EXPECT_FALSE(ads.WillShowAppOpen(AppOpenPlacement::ColdStart));
    EXPECT_EQ(sdk.State(Platform::AdKind::Banner, "banner"), Platform::AdUnitState::Idle);
    EXPECT_TRUE(ads.HasRewardedVideo("revive"));
    orbinLog.clear();
    ads.ShowBanner();
    EXPECT_EQ(OrbinLogged("User is premium, not displaying banner"), 1);

    OrbinFrameworkData::SetIsPremium(false);
    MediationAdService& next = StartLoaded();
    Listen(next);
    ASSERT_TRUE(next.IsBannerLoaded());
    bannerFailures = 0;
    // A disposed service stops listening but is not emptied: its banner still reads as loaded.
    next.Dispose();
    OrbinFrameworkData::SetIsPremium(true);
    EXPECT_EQ(bannerFailures, 0) << "a disposed service hears nothing";
    EXPECT_TRUE(next.IsBannerLoaded());
    service.reset();
    // Premium is already set, so it is dropped first; the second call is then a change that a
    // leftover listener would hear.
    OrbinFrameworkData::SetIsPremium(false);
    OrbinFrameworkData::SetIsPremium(true);
    EXPECT_EQ(bannerFailures, 0) << "nor does one that is gone";
}

TEST_F(AdServiceTest, VipTakesTheShownBannerAndTheInterstitialAtOnceAsPremiumDoes) {
    MediationAdService& ads = StartLoaded();
    Listen(ads);
    ASSERT_TRUE(ads.IsBannerLoaded() && ads.IsBannerShowing());
    // Same outcome as for premium, again before a frame runs: one banner failure, an idle banner
    // and no interstitial, with the rewarded video kept.
    OrbinFrameworkData::SetIsVip(true);
    EXPECT_EQ(bannerFailures, 1);
    EXPECT_FALSE(ads.IsBannerLoaded() || ads.IsBannerShowing());
    EXPECT_EQ(sdk.State(Platform::AdKind::Banner, "banner"), Platform::AdUnitState::Idle);
    EXPECT_FALSE(ads.HasInterstitial("pause"));
    EXPECT_TRUE(ads.HasRewardedVideo("revive"));
}

TEST_F(AdServiceTest, OnlineTheTrackingStatusDecidesTheConsentAndOfflineNothingIsAsked) {
    session.online = true;
    // The expected answers alternate, so from the second status on the service has to change the
    // stored consent and cannot pass by leaving it as it was. An undecided status counts as
    // consent.
    for (const auto& [status, consent] : {std::pair{Status::Denied, false}, std::pair{Status::NotDetermined, true},
                                          std::pair{Status::Restricted, false}, std::pair{Status::Authorized, true}}) {
        privacy.status = status;
        StartService();
        EXPECT_EQ(sdk.HasUserConsent(), consent) << static_cast<int>(status);
        EXPECT_TRUE(service->IsReady());
        EXPECT_TRUE(portfolio.IsHalvexAdsReady());
    }
    session.online = false;
    privacy.status = Status::Denied;
    // Set by hand against the denied status; that it stays true shows that an offline start does
    // not overwrite the consent.
    sdk.SetHasUserConsent(true);
    StartService();
    EXPECT_TRUE(sdk.HasUserConsent());
}

TEST_F(AdServiceTest, AfterARestartEachImpressionRelayAndLoadHappensOnce) {
    // Counts by log lines, one text for each kind of ad. The log is not cleared in this test, so
    // an earlier reading is subtracted from a later one.
    const auto loads = [this] {
        return std::array{OrbinLogged("Ad loaded successfully: inter"), OrbinLogged("RewardedAd loaded successfully"),
                          OrbinLogged("Ad loaded successfully: open")};
    };
    // Shows one interstitial and expects one record of it. A second service still subscribed to
    // the SDK would double the impression and its relay to analytics.
    const auto impressionOnce = [this](MediationAdService& ads) {
        interstitialShown.clear();
        analytics.calls.clear();
        Task<bool> shown = ads.ShowInterstitial("pause", false, {});
        RunFrames(3);
        Close();
        EXPECT_TRUE(Finish(std::move(shown)));
        EXPECT_THAT(analytics.Calls("impression Test network inter"), SizeIs(1));
        EXPECT_THAT(analytics.Calls(R"(ad_impression {"ad_platform":"Mediation","ad_source":"test network",)"
                                    R"("ad_unit_name":"inter")"),
                    SizeIs(1));
        EXPECT_THAT(interstitialShown, ElementsAre(true, true, false));
    };
    const auto since = [](std::array<long, 3> later, std::array<long, 3> earlier) {
        return std::array{later[0] - earlier[0], later[1] - earlier[1], later[2] - earlier[2]};
    };

    StartLoaded();
    // The game-ready load and the preloader's each ask for an ad.
    const std::array<long, 3> firstStart = loads();
    EXPECT_THAT(firstStart, ElementsAre(2, 2, 2));

    // A second service on the same SDK, as a new framework container builds it.
    std::unique_ptr<MediationAdService> before = std::move(service);
    before->Dispose();
    // Events from the disposed service would land in the same lists and spoil the three entries
    // expected of the second.
    Listen(*before);
    std::array<long, 3> loaded = loads();
    MediationAdService& second = StartLoaded();
    // The new service loads as the first did, and the disposed one no more.
    EXPECT_THAT(since(loads(), loaded), ElementsAre(2, 2, 2));
    EXPECT_TRUE(second.HasInterstitial("pause") && second.HasRewardedVideo("revive") && second.HasAppOpen("open"));
    Listen(second);
    impressionOnce(second);
    before.reset();

    // The same service started again, as the gateway's restart does.
    second.Dispose();
    // Lets a load still under way finish and be logged before the count is taken.
    RunSeconds(2);
    loaded = loads();
    // Here the object itself is started again; its subscriptions and loads must come back once,
    // not pile up on those of the first start.
    Finish(second.LoadInitAsync());
    RunSeconds(2);
    EXPECT_THAT(since(loads(), loaded), ElementsAre(2, 2, 2));
    impressionOnce(second);
}

/// The container of a framework, with what the installer needs of it.
class AdServiceInstallerTest : public AdServiceTest {
protected:
    // Binds the fixture's objects first, several under the interface they stand in for, then lets
    // the installer add its own bindings, starts the container and resolves the provider. The
    // scene's container is passed in as the parent of this one.
    IAdProvider& Install(bool placeholder) {
        container = std::make_unique<Container>(&GetScene().GetContainer());
        container->BindInstance(settings);
        container->BindInstance(configs);
        container->BindInstance<IOrbinAnalyticsProvider>(analytics);
        container->BindInstance<IRatingProvider>(rating);
        container->BindInstance<ISessionProvider>(session);
        container->BindInstance<IPrivacyProvider>(privacy);
        AdServiceInstaller installer;
        if (placeholder)
            installer.SetPlaceholderMediation();
        else
            installer.SetMediationAdapterDetails();
        installer.InstallBindings(*container);
        container->Start();
        return container->Resolve<IAdProvider>();
    }

    // A member of the derived class, so it is destroyed before the fixture's objects that are
    // bound in it.
    std::unique_ptr<Container> container;
};

TEST_F(AdServiceInstallerTest, TheMediationServiceIsBoundAsAnAddOnWithTheAdUnitsOfTheSettings) {
    IAdProvider& ads = Install(false);
    ASSERT_NE(dynamic_cast<MediationAdService*>(&ads), nullptr);
    // The add-on list holds the very object resolved as the provider, so one instance plays both
    // roles.
    EXPECT_EQ(container->ResolveAll<IOrbinFrameworkAddonInitializable>(),
              std::vector<IOrbinFrameworkAddonInitializable*>{dynamic_cast<MediationAdService*>(&ads)});
    EXPECT_EQ(container->ResolveAll<IOrbinFrameworkDisposable>().size(), 1);
    EXPECT_THAT(analytics.Calls("user property"), ElementsAre("user property mediation_type mediation"));
    Finish(dynamic_cast<MediationAdService&>(ads).LoadInitAsync());
    RunSeconds(2);
    EXPECT_TRUE(ads.HasInterstitial("pause"));
    EXPECT_EQ(container->Resolve<AdUnitDetails>().interstitialAdUnit.Value(), "inter");
    EXPECT_THAT(container->Resolve<PortfolioAd>().AdUnits(), IsEmpty());
}

TEST_F(AdServiceInstallerTest, ThePlaceholderServiceIsReadyButNeverHasAnAd) {
    IAdProvider& ads = Install(true);
    auto* placeholder = dynamic_cast<PlaceholderAdService*>(&ads);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_THAT(analytics.Calls("user property"), ElementsAre("user property mediation_type Placeholder"));
    EXPECT_EQ(container->Resolve<AdUnitDetails>().interstitialAdUnit.Value(), "");
    Finish(placeholder->LoadInitAsync());
    EXPECT_TRUE(ads.IsReady());
    Listen(ads);
    ads.ShowBanner();
    EXPECT_TRUE(ads.IsBannerShowing());
    EXPECT_FALSE(ads.ShouldShowConsent());
    EXPECT_FALSE(ads.HasInterstitial("pause") || ads.HasRewardedVideo("revive") || ads.HasAppOpen("cold_start"));
    // Each show ends with false and raises a single false, so a game waiting on either gets its
    // answer without an ad.
    EXPECT_FALSE(Finish(ads.ShowInterstitial("pause", false)));
    EXPECT_FALSE(Finish(ads.ShowRewarded("revive")));
    EXPECT_FALSE(Finish(ads.ShowAppOpen(AppOpenPlacement::ColdStart, "cold_start")));
    EXPECT_THAT(interstitialShown, ElementsAre(false));
    EXPECT_THAT(rewardedShown, ElementsAre(false));
    EXPECT_THAT(appOpenShown, ElementsAre(false));
    ads.Dispose();
    EXPECT_FALSE(ads.IsReady());
}

} // namespace
} // namespace Quorvane::Framework::Testing
