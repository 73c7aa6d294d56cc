#include "Engine/Application/Application.h"
#include "Engine/Preferences/Preferences.h"
#include "Framework/Common/PlayerPrefsUtils.h"
#include "Framework/Debug/OrbinFrameworkDebugOptions.h"
#include "Framework/Logging/OrbinLog.h"
#include "GameSupport/GatewayWithAds.h"
#include "GameSupport/MockProviders.h"
#include "Support/EngineTest.h"

namespace Quorvane::Testing {
namespace {

using Framework::DeviceStatus;
using Framework::OrbinFrameworkDebugOptions;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

// Nothing is awaited inside, so a caller that waits for the ad gets true without further frames.
Task<bool> Shown() {
    co_return true;
}

struct Gateway final : Framework::IOrbinFrameworkGateway {
    bool IsReady() const override { return true; }
    const Framework::OrbinFrameworkServices& Services() const override { return services; }
    void Restart() override { ++restarts; }
    void OnGamePlayed(Framework::GameEvent&, bool) override {}

    NiceMock<MockAdProvider> ads;
    NiceMock<MockSessionProvider> session;
    NiceMock<MockOptimizationService> optimization;
    // These pointers lead to the mocks of this same object, so the gateway must stay where it was
    // built. Services not named here keep their default values.
    Framework::OrbinFrameworkServices services{.session = &session, .ad = &ads, .optimization = &optimization};
    int restarts = 0;
};

class FrameworkDebugOptions : public EngineTest {
protected:
    FrameworkDebugOptions() {
        Framework::OrbinLog::SetOnLog([this](std::string_view tag, std::string_view message) {
            // Lines of other tags are dropped, since the tests compare the whole list and a stray
            // message would break them.
            if (tag == OrbinFrameworkDebugOptions::Tag)
                lines.emplace_back(message);
        });
    }
    // The hook is static and captures this fixture. Left in place, it would write into a destroyed
    // object at the next log line.
    ~FrameworkDebugOptions() override { Framework::OrbinLog::SetOnLog({}); }

    /// As the panel does: through the option of that name.
    void Press(std::string_view name) {
        const Platform::DebugOption* option = options.OptionContainer()->Find(name);
        ASSERT_TRUE(option && option->IsAction()) << name;
        option->action();
    }
    // The value must have the type the option holds: a bool for the skip flags, a std::string for
    // the portfolio name.
    void Set(std::string_view name, const Platform::DebugValue& value) {
        const Platform::DebugOption* option = options.OptionContainer()->Find(name);
        ASSERT_TRUE(option && !option->IsReadOnly()) << name;
        option->setter(value);
    }
    // Needs the name of an existing option that has a getter.
    Platform::DebugValue Read(std::string_view name) { return options.OptionContainer()->Find(name)->getter(); }

    Gateway gateway;
    // Built from the gateway, so it has to be declared after it.
    OrbinFrameworkDebugOptions options{gateway};
    std::vector<std::string> lines;
};

TEST_F(FrameworkDebugOptions, TheAdOptionsReachTheAdService) {
    // Each expectation stands for exactly one call and must be set before the presses. An option
    // wired to the wrong method would show as one call missing and another too many.
    EXPECT_CALL(gateway.ads, ShowBanner());
    EXPECT_CALL(gateway.ads, HideBanner());
    EXPECT_CALL(gateway.ads, ForceToShowInterstitial()).WillOnce([] { return Shown(); });
    EXPECT_CALL(gateway.ads, ForceToShowAppOpen()).WillOnce([] { return Shown(); });
    EXPECT_CALL(gateway.ads, ShowRewarded("", Framework::AnalyticsParameters{})).WillOnce([](auto&&...) {
        return Shown();
    });
    EXPECT_CALL(gateway.ads, ShowMediationDebugger());
    EXPECT_CALL(gateway.ads, ShowCreativeDebugger());
    for (const std::string_view name : {"ShowBanner", "HideBanner", "ShowInterstitial", "ShowAppOpen", "ShowRewarded",
                                        "ShowMediationDebugger", "ShowCreativeDebugger"})
        Press(name);
}

TEST_F(FrameworkDebugOptions, ThePortfolioShowsTheChosenPlacementWithoutCallbacks) {
    // The default placement is read before it is changed, which shows that the panel offers a
    // usable name from the start.
    EXPECT_EQ(Read("PortfolioName"), Platform::DebugValue(std::string("PortfolioPromo.Default")));
    Set("PortfolioName", std::string("PortfolioPromo.Shop"));
    EXPECT_CALL(gateway.ads, ShowPortfolio("PortfolioPromo.Shop", _, _, Framework::AnalyticsParameters{}))
        .WillOnce([](const std::string&, const std::function<void(bool)>& onComplete,
                     const std::function<void()>& onStart, auto&&) {
            // An empty std::function converts to false, so this proves that no callback was
            // passed, not merely one that does nothing.
            EXPECT_FALSE(onComplete);
            EXPECT_FALSE(onStart);
        });
    Press("ShowPortfolio");
}

TEST_F(FrameworkDebugOptions, TheSkipFlagsAreTheAdServicesOwn) {
    // The flag is written through the panel and read on the service, and below the other way
    // round. This rules out a copy kept by the panel, and checking the second flag rules out the
    // two being swapped.
    Set("IsRewardedSkipped", true);
    EXPECT_TRUE(gateway.ads.IsRewardedSkipped);
    EXPECT_FALSE(gateway.ads.IsInterstitialSkipped);
    gateway.ads.IsInterstitialSkipped = true;
    EXPECT_EQ(Read("IsInterstitialSkipped"), Platform::DebugValue(true));
    Set("IsRewardedSkipped", false);
    EXPECT_FALSE(gateway.ads.IsRewardedSkipped);
}

TEST_F(FrameworkDebugOptions, TheAccountIdIsCopiedToTheClipboard) {
    ON_CALL(gateway.session, GetHalvexAccountId()).WillByDefault(Return("acc-42"));
    Press("GetHalvexAccountId");
    EXPECT_EQ(Get<Application>().Clipboard(), "acc-42");
    // The newline is inside one message, so the list holds a single entry.
    EXPECT_EQ(lines, std::vector<std::string>{
                         "Halvex account id copied to clipboard successfully!\nHalvex Account Id: acc-42"});
}

TEST_F(FrameworkDebugOptions, ClearingGameDataKeepsTheAccountAndClearingAllDoesNot) {
    Preferences& preferences = Get<Preferences>();
    // One of the keys that clearing game data must leave alone. Taking it from the list keeps the
    // test right if the key's text changes.
    const std::string_view account = Framework::PlayerPrefsUtils::ProtectedKeys[0];
    const auto store = [&] {
        preferences.SetString(account, "acc-42");
        preferences.SetString("currency_key_GoldID", "30");
    };
    store();
    Press("ClearSaveGameData");
    EXPECT_EQ(preferences.GetString(account), "acc-42");
    EXPECT_FALSE(preferences.HasKey("currency_key_GoldID"));

    // The first clearing removed the currency, so both keys are written again; otherwise the
    // second one would have less to prove.
    store();
    Press("ClearSaveAllData");
    EXPECT_FALSE(preferences.HasKey(account));
    EXPECT_FALSE(preferences.HasKey("currency_key_GoldID"));
    EXPECT_EQ(lines, (std::vector<std::string>{"Game data cleared successfully!", "Save data cleared successfully!"}));
}

TEST_F(FrameworkDebugOptions, TheDeviceStatusIsPrintedByName) {
    ON_CALL(gateway.optimization, GetDeviceStatus())
        .WillByDefault(Return(DeviceStatus{.batteryLevel = 0.5f,
                                           .batteryStatus = Framework::BatteryStatus::Charging,
                                           .powerMode = Framework::PowerMode::LowPower,
                                           .thermalState = Framework::ThermalState::Serious}));
    Press("PrintDeviceStatus");
    // Enum values appear by name, and 0.5f prints as 0.5. The whole status is one message that
    // ends in a newline.
    EXPECT_EQ(lines,
              std::vector<std::string>{
                  "Battery Level: 0.5\nBattery Status: Charging\nPower Mode: LowPower\nThermal State: Serious\n"});
}

TEST_F(FrameworkDebugOptions, RestartRestartsTheFramework) {
    Press("Restart");
    EXPECT_EQ(gateway.restarts, 1);
}

TEST_F(FrameworkDebugOptions, ThePanelGroupsTheActionsAsAdsHalvexAndFrameworkAndLeavesTheValuesUngrouped) {
    using Named = std::pair<std::string, std::string>;
    std::vector<Named> shown;
    // The container's order is the order of the panel, so moving an option shifts the positions
    // checked below.
    for (const Platform::DebugOption& option : options.OptionContainer()->Options())
        shown.emplace_back(option.category, option.name);
    // EXPECT does not stop the test, but at() throws on a list that is too short where an index
    // operator would read past its end.
    EXPECT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.at(0), Named("Default", "IsRewardedSkipped"));
    EXPECT_EQ(shown.at(1), Named("Default", "IsInterstitialSkipped"));
    EXPECT_EQ(shown.at(2), Named("Ads", "ShowBanner"));
    // This value stands among the actions, between an Ads one before it and a Halvex one after it,
    // so a group must not carry over to the options that follow.
    EXPECT_EQ(shown.at(7), Named("Default", "PortfolioName")) << "the values are in no group";
    EXPECT_EQ(shown.at(11), Named("Halvex", "GetHalvexAccountId"));
    EXPECT_EQ(shown.back(), Named("Framework", "Restart"));
}

} // namespace
} // namespace Quorvane::Testing
