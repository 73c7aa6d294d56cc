// The desktop SDK's full-screen test ads, dealt with through the driver's commands.
#include "Drive/Driver.h"
#include "Platform/Ads/DesktopAdMediationSdk.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Testing {
namespace {

using Platform::AdKind;

// Starts a game for each test and counts the rewards that the SDK reports, so that a test can tell
// an ad watched to its end from one closed early.
class TestAds : public ::testing::Test {
protected:
    TestAds() {
        Do("start");
        const Platform::AdEvents& rewarded = Sdk().Events(AdKind::Rewarded);
        _rewarding = rewarded.rewardReceived.Subscribe([this](auto&&...) { ++rewards; });
    }

    Platform::DesktopAdMediationSdk& Sdk() { return driver.Engine().Get<Platform::DesktopAdMediationSdk>(); }

    /// As an ad format would: loads one and shows it at once.
    void Show(AdKind kind) {
        // The load gets a moment to finish before the ad is shown. The half second afterwards
        // comes off the countdown, and the first test reckons with it.
        Sdk().Load(kind, "unit");
        Do("wait 0.1");
        Sdk().Show(kind, "unit", "test", std::nullopt);
        Do("wait 0.5");
    }

    // Hands back a refused command's answer too, for the tests that expect one; Do would fail on
    // it.
    nlohmann::json Execute(std::string_view command) { return nlohmann::json::parse(driver.Execute(command)); }

    nlohmann::json Do(std::string_view command) {
        nlohmann::json answer = Execute(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
        return answer;
    }

    // Declared before the driver, which takes its path when it is built and has to be gone before
    // the folder is.
    TemporaryFolder folder;
    Driver driver{{.launch = {.dataFolder = folder.Path() / "data"}, .seed = 1}};
    int rewards = 0;

private:
    // Declared last and so destroyed first, while the driver that owns the events is still alive.
    Subscription _rewarding;
};

TEST_F(TestAds, WatchingWaitsOutTheCountdownAndClosingEndsTheAdAtOnce) {
    EXPECT_EQ(Do("ad")["ad"], "none");
    Show(AdKind::Rewarded);
    const nlohmann::json shown = Do("ad");
    EXPECT_EQ(shown["ad"], "rewarded");
    // Show has already let 0.5 seconds pass with the ad up.
    EXPECT_NEAR(shown["countdown"].get<double>(), Platform::DesktopAdMediationSdk::CountdownSeconds - 0.5, 0.05);
    EXPECT_EQ(Do("ad watch")["ad"], "none");
    EXPECT_EQ(rewards, 1);

    Show(AdKind::Rewarded);
    EXPECT_EQ(Do("ad close")["ad"], "none");
    EXPECT_EQ(rewards, 1) << "closed before its end";
    EXPECT_EQ(Sdk().State(AdKind::Rewarded, "unit"), Platform::AdUnitState::Idle);
}

TEST_F(TestAds, StartClosesAnAdThatCoversTheLevel) {
    Show(AdKind::AppOpen);
    EXPECT_EQ(Do("ad")["ad"], "app_open");
    // A second start, in a game that is already running, has to clear the ad away.
    Do("start");
    EXPECT_EQ(Do("ad")["ad"], "none");
}

TEST_F(TestAds, AnActionWithoutAnAdOrAnUnknownOneFails) {
    for (const std::string_view command : {"ad close", "ad watch", "ad skip"})
        EXPECT_EQ(Execute(command)["ok"], false) << command;
    Show(AdKind::Interstitial);
    // An unknown action fails with an ad up as well, and must leave that ad showing.
    EXPECT_EQ(Execute("ad skip")["ok"], false);
    EXPECT_EQ(Do("ad")["ad"], "interstitial");
}

} // namespace
} // namespace Quorvane::Testing
