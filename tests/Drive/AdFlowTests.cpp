// The ads of the shipped game, seen by touches through the driver, with the desktop SDK's test ads: the revive, the
// banner and its strip, the app-open ads of a cold start and a soft launch, the pause interstitial, and what buying
// the removal of ads takes away.
#include "Drive/Commands.h"
#include "Drive/Driver.h"
#include "Drive/PuzzleTest.h"
#include "Engine/Application/Screen.h"
#include "Platform/Ads/DesktopAdMediationSdk.h"
#include "Support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvane::Testing {
namespace {

using Platform::AdKind;
using testing::Contains;

constexpr std::string_view Everything = "configuration-everything.json";
constexpr std::string_view EverythingWithPauseAd = "configuration-everything-pause-ad.json";

class AdFlow : public ::testing::Test {
protected:
    AdFlow() { std::ofstream(_levelFile) << TwoPurses; }

    /// A new process on the same data folder, with the backend serving that configuration, if any. It counts the
    /// full-screen ads that the SDK displays from then on.
    void Launch(std::string_view configuration = {}) {
        _driver.reset();
        LaunchOptions launch{.dataFolder = folder.Path() / "data"};
        if (!configuration.empty())
            launch.configurationFile = SourceFolder() / "assets/backend" / configuration;
        _driver.emplace(DriverOptions{.launch = launch, .seed = 1, .levelFile = _levelFile});
        displayed.clear();
        _listening.clear();
        for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen})
            _listening.push_back(
                Sdk().Events(kind).displayed.Subscribe([this, kind](auto&&...) { ++displayed[kind]; }));
    }

    Platform::DesktopAdMediationSdk& Sdk() { return _driver->Engine().Get<Platform::DesktopAdMediationSdk>(); }
    float Inset() { return _driver->Engine().Get<Screen>().BottomInset(); }

    nlohmann::json Do(std::string_view command) { return MustDo(*_driver, command); }

    std::vector<std::string> Texts() { return VisibleTexts(*_driver); }
    std::string ShownAd() { return Do("ad")["ad"]; }
    bool BannerShows() { return std::ranges::count(Texts(), "Test ad") > 0; }

    void RunOutOfTime() {
        Do("drag 3,2 3,2");
        Do("wait 91");
        ASSERT_EQ(Do("state")["result"], "fail");
    }

    /// Back from the background after that many seconds, and a moment for an ad to come up.
    void LeaveFor(double seconds) {
        Do("pause");
        Do(fmt::format("wait {}", seconds));
        Do("resume");
        Do("wait 0.5");
    }

    /// Taps Revive and then watches or closes the rewarded ad that it brings.
    void ReviveByAd(std::string_view adAction) {
        Do("tap Revive");
        Do("wait 0.5");
        ASSERT_EQ(ShownAd(), "rewarded");
        Do(adAction);
        Do("wait 1");
    }

    void BuyRemoveAds() {
        Do("tap Settings");
        Do("wait 1");
        Do("tap More");
        Do("wait 1");
        Do("tap RemoveAdsButton");
        Do("wait 1");
        Do("tap Buy");
        Do("wait 2");
        ASSERT_THAT(Texts(), Contains("Ads removed"));
    }

    TemporaryFolder folder;
    std::map<AdKind, int> displayed;

private:
    std::filesystem::path _levelFile = folder.Path() / "level.json";
    std::optional<Driver> _driver;
    std::vector<Subscription> _listening;
};

TEST_F(AdFlow, AWatchedAdRevivesWithThirtySecondsAndOneClosedEarlyGivesNothing) {
    Launch();
    Do("start");
    EXPECT_FALSE(BannerShows()) << "The default configuration keeps the banner off.";
    RunOutOfTime();
    ReviveByAd("ad watch");
    EXPECT_EQ(Do("state")["result"], "none");
    EXPECT_THAT(Texts(), Contains(testing::AnyOf("00:30", "00:29")));

    Do("wait 31");
    ASSERT_EQ(Do("state")["result"], "fail");
    ReviveByAd("ad close");
    EXPECT_EQ(Do("state")["result"], "fail");
    EXPECT_EQ(displayed[AdKind::Rewarded], 2);
    EXPECT_EQ(displayed[AdKind::AppOpen] + displayed[AdKind::Interstitial], 0);
}

TEST_F(AdFlow, WithEverythingOnTheBannerKeepsItsStripAndTheColdStartAdComesAtTheSecondStart) {
    Launch(Everything);
    Do("start");
    Do("wait 3");
    ASSERT_TRUE(BannerShows());
    EXPECT_GT(Inset(), 0) << "The game keeps out of the banner's strip.";
    EXPECT_FLOAT_EQ(Inset(), Sdk().AdaptiveBannerHeight(-1) * Sdk().ScreenDensity());

    Launch(Everything);
    Do("start");
    EXPECT_EQ(displayed[AdKind::AppOpen], 1) << "The cold-start ad, closed by start.";
    Do("wait 3");
    EXPECT_TRUE(BannerShows());
}

TEST_F(AdFlow, ASoftLaunchShowsAnAppOpenAdUnlessTheLastOneIsUnderAMinuteOld) {
    Launch(Everything);
    Do("start");
    ASSERT_EQ(displayed[AdKind::AppOpen], 1) << "The cold-start ad of the first start, closed by start.";
    Do("wait 5");
    LeaveFor(1);
    EXPECT_EQ(ShownAd(), "none") << "Cooling down after the cold-start ad.";
    Do("wait 60");
    LeaveFor(1);
    ASSERT_EQ(ShownAd(), "app_open");
    Do("ad close");
    Do("wait 5");
    LeaveFor(1);
    EXPECT_EQ(ShownAd(), "none") << "Cooling down after the soft-launch ad.";
    Do("wait 60");
    LeaveFor(1);
    EXPECT_EQ(ShownAd(), "app_open");
    Do("ad close");
}

TEST_F(AdFlow, ThePauseInterstitialComesAfterALongEnoughAbsenceWhenConfigured) {
    Launch(EverythingWithPauseAd);
    Do("start");
    const int coldStart = displayed[AdKind::AppOpen];
    Do("wait 15");
    LeaveFor(2);
    EXPECT_EQ(ShownAd(), "none") << "Not after two seconds away.";
    LeaveFor(11);
    ASSERT_EQ(ShownAd(), "interstitial");
    Do("ad close");
    EXPECT_EQ(displayed[AdKind::AppOpen], coldStart) << "No soft-launch ad in this configuration.";
}

TEST_F(AdFlow, RemovingAdsTakesTheBannerInterstitialAndAppOpenAdsAtOnceAndForGoodAndLeavesTheRevive) {
    Launch(Everything);
    Do("start");
    Do("wait 3");
    ASSERT_TRUE(BannerShows());
    BuyRemoveAds();
    EXPECT_FALSE(BannerShows());
    EXPECT_EQ(Inset(), 0) << "The strip is given back.";
    Do("tap Close");
    Do("wait 61");
    LeaveFor(1);
    EXPECT_EQ(ShownAd(), "none");

    // Where a pause would bring an interstitial, and a start the cold-start ad.
    Launch(EverythingWithPauseAd);
    Do("start");
    Do("wait 15");
    EXPECT_FALSE(BannerShows());
    EXPECT_EQ(Inset(), 0);
    LeaveFor(11);
    EXPECT_EQ(displayed[AdKind::AppOpen] + displayed[AdKind::Interstitial], 0);
    // A pause that may not bring an ad is an occasion to ask for a rating.
    ASSERT_THAT(Texts(), Contains("Like the game?"));
    Do("tap Later");

    RunOutOfTime();
    ReviveByAd("ad watch");
    EXPECT_EQ(Do("state")["result"], "none");
}

} // namespace
} // namespace Quorvane::Testing
