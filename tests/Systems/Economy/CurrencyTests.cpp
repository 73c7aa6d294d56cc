/*
 * Plays the shipped game with a recording analytics service and checks gold in three places: the
 * saved balance, the counters on screen and the reported events. The fixture swaps the service in
 * while the game boots, then lets a second pass so that the first level is running. The tests
 * change the balance through the purse or by ending levels, and read the counters back from the
 * visible texts. Time matters throughout, because a counter may trail the balance while it counts
 * up or while icons fly.
 */
#include "ApplicationContext/Contracts/IAnalyticService.h"
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Names.h"
#include "Engine/Injection/Container.h"
#include "Engine/UI/UiSystem.h"
#include "GameSupport/GameTest.h"
#include "Systems/Economy/CurrencySystem/CurrencyData.h"
#include "Systems/Tools/ServiceInstallers/OrbinServiceInstaller.h"

#include <gmock/gmock.h>

#include <charconv>

namespace Quorvane::Testing {
namespace {

using CurrencySystem::CurrencyData;
using Framework::AnalyticsParameters;
using ::testing::Contains;

// Keeps the parameters of each event in the order of arrival, so a test can tell the first change
// from the second by its index.
struct Reports final : IAnalyticService {
    void SendLevelStartEvent(AnalyticsParameters parameters) override { starts.push_back(parameters); }
    void SendLevelEndEvent(AnalyticsParameters parameters) override { ends.push_back(parameters); }
    void SendCurrencyChangeEvent(AnalyticsParameters parameters) override { changes.push_back(parameters); }
    void SetUserProperties(AnalyticsParameters) override {}

    std::vector<AnalyticsParameters> starts, ends, changes;
};

class Gold : public GameTest {
protected:
    void SetUp() override {
        Boot([this] {
            // The fake stands in for the game's own adapter, which would hide it from the game scene.
            auto& services =
                Engine().Assets().Load<OrbinServiceInstaller>("services/GameServices.json")->servicesToBind;
            // The asset itself is handed to typeid, which then gives the installer's own type.
            // Asked about the reference that holds it, typeid would name the holder.
            std::erase_if(services, [](const AssetRef<Asset>& installer) {
                const Asset& asset = *installer;
                return ShortTypeName(typeid(asset)) == "AnalyticServiceInstaller";
            });
            // The pointer is shared with the fixture, which lets a test read the reports while the
            // game goes on writing them.
            GetScene().GetContainer().BindInstance<IAnalyticService>(_reports);
        });
        RunSeconds(1);
    }
    CurrencyData& Purse() { return Resolve<CurrencyData>("GoldID"); }
    std::vector<std::string> Texts() { return Get<UiSystem>().VisibleTexts(); }
    /// Whether a counter shows a whole number from `low` to `high`.
    bool ShowsBetween(int low, int high) {
        // The number must fill the whole text: "25" counts, while "Level 1" and "25 gold" do not.
        // This keeps captions that merely contain a digit from passing for a counter.
        return std::ranges::any_of(Texts(), [&](const std::string& text) {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
        });
    }

    std::shared_ptr<Reports> _reports = std::make_shared<Reports>();
};

TEST_F(Gold, OverspendingShowsZeroAndReportsWhatWasAskedFor) {
    Purse().AddCurrencySaveWithUpdateDisplay(30, "gift");
    EXPECT_THAT(Texts(), Contains("30"));
    // The balance stops at 0 although 30 - 100 is -70, while the report carries the full -100 and
    // not the 30 that were really taken.
    Purse().AddCurrencySaveWithUpdateDisplay(-100, "shop");
    EXPECT_THAT(Texts(), Contains("0"));
    EXPECT_EQ(Purse().Currency(), 0);
    EXPECT_EQ(
        _reports->changes.at(1),
        (AnalyticsParameters{
            {"category", "shop"}, {"change_type", "Spend"}, {"currency_type", "GoldID"}, {"delta_currency", -100.0}}));
}

TEST_F(Gold, AnAnimatedChangeCountsUpOverASecondAndAnInstantOneCutsItShort) {
    Purse().SetCurrencyVisual(0);
    Purse().AddCurrencyVisual(900, true);
    RunSeconds(0.5);
    // Half a second of a one-second count to 900 gives about 450. The wide range allows for
    // roughly a fifth of a second either way.
    EXPECT_TRUE(ShowsBetween(250, 650)) << "Half way, linearly.";
    RunSeconds(0.6);
    EXPECT_THAT(Texts(), Contains("900"));

    // Counts from 900 towards 100 and is interrupted at about 660. Had the count gone on, it would
    // have ended at 100, which the last check would find between 8 and 900.
    Purse().AddCurrencyVisual(-800, true);
    RunSeconds(0.3);
    Purse().SetCurrencyVisual(7);
    RunSeconds(1);
    EXPECT_THAT(Texts(), Contains("7"));
    EXPECT_FALSE(ShowsBetween(8, 900)) << "The count-up was stopped.";
}

TEST_F(Gold, FlowsThatOverlapOrReuseAnEmitterEachPayOnceAndInFull) {
    // The second flow starts 0.3 seconds after the first, while that one is still under way. The
    // third starts after a pause of four seconds, when an emitter can be used again. Three
    // payments of 25 make 75.
    for (const double pause : {0.3, 4.0, 4.0}) {
        Purse().AddCurrencyWithFlow(25, 7);
        RunSeconds(pause);
    }
    EXPECT_EQ(Purse().Currency(), 75);
    EXPECT_EQ(_reports->changes.size(), 3u);
    EXPECT_THAT(Texts(), Contains("75"));

    // Adds to the balance alone, so the 80 can only come from the counter made for the level
    // loaded next.
    Purse().AddCurrencySave(5, "gift");
    Resolve<ILevelService>().LevelLoadAndStart();
    RunSeconds(1);
    EXPECT_THAT(Texts(), Contains("80")) << "a new counter begins at the saved balance";
}

TEST_F(Gold, AWinsGoldIsSavedWithTheWinAndItsPanelOnlyShowsIt) {
    auto& levels = Resolve<ILevelService>();
    levels.LevelComplete(CompleteType::Won);
    // The balance is checked as soon as the win is counted, before the panel has had time to pay
    // anything out.
    ASSERT_TRUE(RunUntil([&] { return levels.CurrentLevelIndexSave() == 1; }, 1));
    EXPECT_EQ(Purse().Currency(), 25) << "A kill now would keep the win and lose its gold.";

    ASSERT_TRUE(RunUntil([this] { return std::ranges::count(Texts(), "Level 1 Completed") == 1; }, 2));
    EXPECT_THAT(Texts(), Contains("0")) << "The panel's counter begins where the player last saw it.";
    // The steps are awaited in order: 0, then something between 1 and 24, then 25. A counter that
    // jumped straight to the end would fail here.
    EXPECT_TRUE(RunUntil([this] { return ShowsBetween(1, 24); }, 3)) << "It climbs as the icons land.";
    EXPECT_TRUE(RunUntil([this] { return ShowsBetween(25, 25); }, 3));
    RunSeconds(2);
    EXPECT_EQ(Purse().Currency(), 25);
    // Two more seconds give a second payment time to appear. If the panel paid the gold again, the
    // counter would pass 25 and there would be two reports.
    EXPECT_FALSE(ShowsBetween(26, 1000));
    ASSERT_EQ(_reports->changes.size(), 1u);
    EXPECT_EQ(
        _reports->changes[0],
        (AnalyticsParameters{
            {"category", "Complete"}, {"change_type", "Gain"}, {"currency_type", "GoldID"}, {"delta_currency", 25.0}}));
}

TEST_F(Gold, EachAttemptAtALevelIsReportedWithItsResult) {
    auto& levels = Resolve<ILevelService>();
    for (const CompleteType result : {CompleteType::Fail, CompleteType::Won}) {
        levels.LevelComplete(result);
        RunSeconds(1);
        levels.LevelLoadAndStart();
        RunSeconds(1);
    }
    const auto start = [](int level, int attempt, const char* id) {
        return AnalyticsParameters{{"level_no", level}, {"attempt", attempt}, {"level_id", id}};
    };
    // The start from booting is attempt 1. The failure brings the same level back as attempt 2,
    // and the win moves on to level 2, where attempts count from 1 again.
    EXPECT_THAT(_reports->starts,
                ::testing::ElementsAre(start(1, 1, "level-01"), start(1, 2, "level-01"), start(2, 1, "level-02")));
    // Index 1 is the win, as the failure was reported first. Only a subset is compared, so the
    // event may carry further parameters.
    EXPECT_THAT(_reports->ends.at(1),
                ::testing::IsSupersetOf(AnalyticsParameters{{"level_no", 1}, {"attempt", 2}, {"result", "Won"}}));
}

} // namespace
} // namespace Quorvane::Testing
