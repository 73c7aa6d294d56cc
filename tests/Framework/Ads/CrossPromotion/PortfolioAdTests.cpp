// The cross-promotion ads over the client library and the local backend, with the library's states forwarded as the
// ad service forwards them: readiness, a show the player closes, shows that are never displayed, and time-outs.
#include "Framework/Ads/CrossPromotion/PortfolioAd.h"
#include "GameSupport/BackendTest.h"
#include "GameSupport/FakeAnalyticsProvider.h"
#include "HalvexClient/CrossPromotion/Ads.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using State = Veltra::Halvex::Ads::State;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test a portfolio ad, a fake analytics provider and lists of what the ad announced.
// Members are destroyed in reverse order, so `_ads`, whose handler calls into `portfolio`, goes
// first, then the subscriptions, and the ad and `analytics`, which it was built with, go last.
class PortfolioAdTest : public Testing::BackendTest {
protected:
    PortfolioAdTest() {
        Keep(portfolio.OnAvailabilityChanged.Subscribe([this](bool loaded) { availability.push_back(loaded); }));
        Keep(portfolio.OnPortfolioShown.Subscribe([this](bool shown) { displays.push_back(shown); }));
        Keep(portfolio.OnAdFailed.Subscribe([this] { ++failures; }));
    }

    /// What the ad service does once the session is up; it registers the units once the SDK is up as well.
    void HandOverAds(bool registerUnits = true) {
        // The handler is set before the units are registered, so a state change caused by
        // registering already reaches the ad through Forward. With `registerUnits` false the ad
        // has a library that knows none of its units.
        _ads = std::make_unique<Veltra::Halvex::Ads>(LoggedInSession());
        _ads->SetStateChangedHandler([this](const std::string&, State state) { Forward(state); });
        portfolio.SetAds(*_ads);
        if (registerUnits)
            for (const std::string& unit : portfolio.AdUnits())
                _ads->AddPlacementNormalized(unit, 0, 0, 1, 1);
    }

    /// Starts a show whose completion is recorded under the name.
    void Show(const std::string& name, const std::string& placement = "Portfolio") {
        // Subscribed before Show, so that a completion raised during the call would be recorded
        // too. Each show adds its own listener under its own name, and the tests expect one entry
        // per show: an earlier show's listener must not hear a later completion.
        Keep(portfolio.OnComplete.Subscribe(
            [this, name](bool displayed) { completions.push_back(name + (displayed ? ":true" : ":false")); }));
        portfolio.Show(placement, AnalyticsParameters{{"level", 3}});
    }

    // Keeps the text of the trigger events alone, in the order sent, so other analytics events
    // cannot disturb the expectations.
    std::vector<std::string> Triggers() const {
        std::vector<std::string> triggers;
        for (const auto& event : analytics.events)
            if (event.name == "portfolio_trigger")
                triggers.push_back(event.Text());
        return triggers;
    }

    Testing::FakeAnalyticsProvider analytics;
    // The last argument turns automatic fetching on; the last test builds a second ad with it off.
    PortfolioAd portfolio{analytics, {"Portfolio"}, true};
    std::vector<bool> availability;
    std::vector<bool> displays;
    std::vector<std::string> completions;
    int failures = 0;

private:
    // Hidden is forwarded as a dismissal and Expanded is dropped. There is no default case, so
    // compilers that check enum switches can point out a new state.
    void Forward(State state) {
        switch (state) {
        case State::Hidden: return portfolio.OnPortfolioDismissedEvent();
        case State::Shown: return portfolio.OnPortfolioDisplayedEvent();
        case State::Ready: return portfolio.OnAdLoadedCallback();
        case State::Failed: return portfolio.OnAdFailedCallback();
        case State::Expanded: return;
        }
    }
    void Keep(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    std::vector<Subscription> _subscriptions;
    std::unique_ptr<Veltra::Halvex::Ads> _ads;
};

TEST_F(PortfolioAdTest, OnlyItsOwnUnitsAreAskedAboutAndAHiddenPlacementCountsAsLoaded) {
    EXPECT_FALSE(portfolio.IsLoaded("Portfolio"));
    EXPECT_EQ(TimesHeard("PortfolioAd: IsLoaded - Halvex Ads is not ready yet!."), 1);
    EXPECT_EQ(TimesHeard("PortfolioAd: Creating portfolio for ad units: [\"Portfolio\"]"), 1);

    HandOverAds();
    EXPECT_TRUE(portfolio.IsLoaded("Portfolio")) << "Hidden, before its campaign is in.";
    // Two methods differ only in the case of one letter. The one without a placement reads the
    // flag set by the loaded callback, while the other goes by the library's state for that unit,
    // hence true here and false there.
    EXPECT_FALSE(portfolio.isLoaded());
    EXPECT_FALSE(portfolio.IsLoaded("Elsewhere")) << "The library would refuse it.";
    // Unit names are compared with their case, although placements are reported in lower case.
    EXPECT_FALSE(portfolio.IsLoaded("portfolio"));

    ASSERT_TRUE(RunUntil([&] { return portfolio.isLoaded(); }));
    EXPECT_THAT(availability, ElementsAre(true));
    Show("shown");
    EXPECT_FALSE(portfolio.IsLoaded("Portfolio")) << "On screen.";
}

TEST_F(PortfolioAdTest, AUnitThatTheLibraryDoesNotKnowYetIsNotLoadedAndItsShowFails) {
    HandOverAds(false);
    EXPECT_FALSE(portfolio.IsLoaded("Portfolio"));
    Show("early");
    // The failure is raised within Show itself, before a frame runs, but the completion waits for
    // the three-second time-out.
    EXPECT_EQ(failures, 1);
    RunSeconds(3.1);
    EXPECT_THAT(completions, ElementsAre("early:false"));
}

TEST_F(PortfolioAdTest, AShowThatThePlayerClosesCompletesOnceWithTrueAndReportsItsPlacementInLowerCase) {
    HandOverAds();
    ASSERT_TRUE(RunUntil([&] { return portfolio.isLoaded(); }));
    Show("closed");
    RunFrames(2);
    EXPECT_THAT(displays, ElementsAre(true));
    // The placement is lowered and gets the ad's suffix: "Portfolio" becomes
    // "portfolio_portfolio".
    EXPECT_THAT(Triggers(), ElementsAre("portfolio_trigger placement=portfolio_portfolio"));
    EXPECT_EQ(portfolio.Placement(), "portfolio_portfolio");
    EXPECT_EQ(TimesHeard("PortfolioAd: Show - Portfolio"), 1);

    RunSeconds(1);
    ASSERT_TRUE(Testing::Tap("Close"));
    RunFrames(2);
    EXPECT_THAT(completions, ElementsAre("closed:true"));
    EXPECT_THAT(displays, ElementsAre(true, false));
    // Completing clears the loaded flag, which is announced as the second value.
    EXPECT_THAT(availability, ElementsAre(true, false));
    EXPECT_EQ(failures, 0);

    // Moves past three seconds from the start of the show. The time-out still fires and logs
    // False, since the show was displayed and nothing has to be forced.
    RunSeconds(3);
    EXPECT_THAT(completions, ElementsAre("closed:true")) << "The time-out adds nothing.";
    EXPECT_EQ(TimesHeard("PortfolioAd: Portfolio show timeout: False"), 1);
    EXPECT_EQ(TimesHeard("Portfolio forced to complete after timeout"), 0);
}

TEST_F(PortfolioAdTest, AShowThatIsNeverDisplayedFailsAndCompletesWithFalseThreeSecondsLater) {
    // The fault has to be in place before the ads are handed over. It answers one request with
    // status 500, which brings the library to Failed and gives the first of the two failures.
    backend.AddFault("placements", {.status = 500, .times = 1});
    HandOverAds();
    ASSERT_TRUE(RunUntil([&] { return failures == 1; })) << "The library's Failed state.";
    Show("refused");
    EXPECT_EQ(failures, 2) << "The library refused the show.";
    // 2.9 s and then 0.2 s more put the two checks on either side of the three-second limit.
    RunSeconds(2.9);
    EXPECT_THAT(completions, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(completions, ElementsAre("refused:false"));
    EXPECT_EQ(TimesHeard("PortfolioAd: Portfolio show timeout: True"), 1);
    EXPECT_EQ(TimesHeard("PortfolioAd: Portfolio forced to complete after timeout"), 1);
    EXPECT_THAT(Triggers(), IsEmpty());
}

TEST_F(PortfolioAdTest, WithoutTheLibraryAShowFailsAndALateDisplayIsStillReported) {
    Show("early");
    EXPECT_EQ(failures, 1);
    RunSeconds(3.1);
    EXPECT_THAT(completions, ElementsAre("early:false"));

    RunSeconds(0.9);
    // Called by hand four seconds after the show began, when the time-out has already completed it
    // with false. The display still counts for analytics, but the dismissal must not complete the
    // show again.
    portfolio.OnPortfolioDisplayedEvent();
    EXPECT_THAT(Triggers(), ElementsAre("portfolio_trigger placement=portfolio_portfolio"));
    portfolio.OnPortfolioDismissedEvent();
    EXPECT_THAT(completions, ElementsAre("early:false")) << "That show has ended.";
}

TEST_F(PortfolioAdTest, OneShowsTimeoutNeverCompletesALaterShow) {
    Show("first");
    RunSeconds(0.5);
    portfolio.OnPortfolioDisplayedEvent();
    RunSeconds(0.5);
    portfolio.OnPortfolioDismissedEvent();
    EXPECT_THAT(completions, ElementsAre("first:true"));

    RunSeconds(1);
    Show("second");
    RunSeconds(1.1); // The first show's time-out has passed.
    EXPECT_THAT(completions, ElementsAre("first:true"));
    EXPECT_EQ(TimesHeard("PortfolioAd: Portfolio show timeout: False"), 1);
    RunSeconds(2);
    EXPECT_THAT(completions, ElementsAre("first:true", "second:false"));
}

TEST_F(PortfolioAdTest, WithoutAutoFetchACompletionSaysSoAndStillClearsTheLoadedFlag) {
    PortfolioAd manual(analytics, {"Portfolio"}, false);
    // No library was handed over, so the test raises the callbacks itself. The display and
    // dismissal complete the show although Show had no library to ask.
    manual.OnAdLoadedCallback();
    manual.Show("Portfolio", std::nullopt);
    manual.OnPortfolioDisplayedEvent();
    manual.OnPortfolioDismissedEvent();
    EXPECT_FALSE(manual.isLoaded());
    EXPECT_EQ(TimesHeard("PortfolioAd: AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE"), 1);
}

} // namespace
} // namespace Quorvane::Framework
