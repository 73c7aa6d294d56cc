// The pieces of automatic quality: which way the strategies point, how many agreeing evaluations an adjustment takes,
// how far it moves the level and the render scale, the frame-rate cap, and the provider's stored mode and level.
#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Time/Time.h"
#include "Framework/Optimization/FrameRateManager.h"
#include "Framework/Optimization/QualityAdjuster.h"
#include "Framework/Optimization/QualityProvider.h"
#include "OptimizationTest.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

constexpr DeviceStatus Calm{.batteryLevel = 0.8f,
                            .batteryStatus = BatteryStatus::Charging,
                            .powerMode = PowerMode::Normal,
                            .thermalState = ThermalState::Nominal};
constexpr DeviceStatus LowBattery{.batteryLevel = 0.15f,
                                  .batteryStatus = BatteryStatus::Discharging,
                                  .powerMode = PowerMode::Normal,
                                  .thermalState = ThermalState::Nominal};
constexpr DeviceStatus Hot{.batteryLevel = 0.8f,
                           .batteryStatus = BatteryStatus::Charging,
                           .powerMode = PowerMode::Normal,
                           .thermalState = ThermalState::Serious};

TEST(ThresholdEvaluatorTest, StressOfTheDeviceLocksTheThresholds) {
    const ThresholdEvaluator evaluator{OptimizationConfigData{}};
    const auto pair = [&](const DeviceStatus& status) {
        const ThresholdEvaluator::Thresholds thresholds = evaluator.GetActiveThresholds(status);
        return std::pair(thresholds.low, thresholds.high);
    };
    EXPECT_EQ(pair(Calm), std::pair(45.0f, 59.0f));
    EXPECT_EQ(pair(LowBattery), std::pair(25.0f, 29.0f));
    DeviceStatus charging = LowBattery;
    charging.batteryStatus = BatteryStatus::Charging;
    EXPECT_EQ(pair(charging), std::pair(45.0f, 59.0f));
    EXPECT_EQ(pair(Hot), std::pair(25.0f, 29.0f));
    DeviceStatus saving = Calm;
    saving.powerMode = PowerMode::LowPower;
    EXPECT_EQ(pair(saving), std::pair(25.0f, 29.0f));
    EXPECT_TRUE(evaluator.IsLowFps(44, Calm));
    EXPECT_TRUE(evaluator.IsHighFps(60, Calm));
    EXPECT_FALSE(evaluator.IsHighFps(59, Calm));
}

class QualityTest : public Testing::OptimizationTest {
protected:
    QualityProvider& Provider() {
        if (!_provider) {
            _provider =
                std::make_unique<QualityProvider>(Get<QualitySettings>(), Get<Preferences>(), Engine().GetTime());
            _provider->Initialize();
        }
        return *_provider;
    }

    /// Forgets the provider, as a restart would; the preferences stay.
    void Restart() {
        _adjuster.reset();
        if (_provider)
            _provider->Dispose();
        _provider.reset();
        StartEngine();
    }

    QualityAdjuster& Adjuster(OptimizationConfigData config = {}) {
        std::vector<std::unique_ptr<IQualityAdjustmentStrategy>> strategies;
        strategies.push_back(std::make_unique<ThermalAdjustmentStrategy>(config));
        strategies.push_back(std::make_unique<FpsBasedAdjustmentStrategy>(config, Provider()));
        _adjuster = std::make_unique<QualityAdjuster>(std::move(strategies), config, Provider(), Engine().GetTime());
        return *_adjuster;
    }

    int Preference(std::string_view key) { return Get<Preferences>().GetInt(key, -99); }

private:
    std::unique_ptr<QualityProvider> _provider;
    std::unique_ptr<QualityAdjuster> _adjuster;
};

TEST_F(QualityTest, TheFrameRateStrategyPointsOnlyWhereTheLevelOrARenderScaleCanGo) {
    const FpsBasedAdjustmentStrategy strategy(OptimizationConfigData{}, Provider());
    struct Case {
        float fps;
        int level;
        int direction;
    };
    for (const Case& c : {Case{50, 0, 0}, Case{40, 0, 0}, Case{60, 0, 1}, Case{70, 2, 0}, Case{40, 2, -1},
                          Case{40, 1, -1}, Case{60, 1, 1}, Case{50, 1, 0}})
        EXPECT_EQ(strategy.GetQualityChangeDirection(c.fps, Calm, c.level), c.direction) << c.fps << " " << c.level;
    Provider().SetRenderScale(0.8f);
    EXPECT_EQ(strategy.GetQualityChangeDirection(70, Calm, 2), 1) << "At the top a reduced render scale can rise.";

    OptimizationConfigData off;
    off.isThermalThrottlingEnabled = false;
    EXPECT_EQ(ThermalAdjustmentStrategy(OptimizationConfigData{}).GetQualityChangeDirection(60, Hot, 1), -1);
    EXPECT_EQ(ThermalAdjustmentStrategy(off).GetQualityChangeDirection(60, Hot, 1), 0);
    EXPECT_EQ(BatteryAdjustmentStrategy(OptimizationConfigData{}).GetQualityChangeDirection(60, LowBattery, 1), -1);
    EXPECT_EQ(LowPowerAdjustmentStrategy(OptimizationConfigData{}).GetQualityChangeDirection(60, Calm, 1), 0);
}

TEST_F(QualityTest, AFreshInstallStartsAutomaticAtTheEnginesLevelWithoutStoringAMode) {
    QualityProvider& provider = Provider();
    EXPECT_TRUE(provider.IsAutoQualityEnabled());
    EXPECT_EQ(provider.CurrentQualityLevel(), 2);
    EXPECT_EQ(provider.CurrentRenderScale(), 1);
    EXPECT_FALSE(Get<Preferences>().HasKey(QualityProvider::AutoEnabledKey));
    EXPECT_THAT(lines, testing::Contains("QualityProvider: Quality system initialized. Current: High, Auto: true"));
}

TEST_F(QualityTest, AManualLevelIsClampedStoredAndKeptAcrossARestart) {
    int changes = 0;
    std::vector<bool> modes;
    const Subscription counting = Provider().OnQualityChanged.Subscribe([&](int) { ++changes; });
    const Subscription listening = Provider().OnAutoQualityChanged.Subscribe([&](bool mode) { modes.push_back(mode); });
    Provider().SetQualityLevel(99);
    EXPECT_EQ(Provider().CurrentQualityLevel(), 2);
    EXPECT_EQ(Preference(QualityProvider::ManualLevelKey), 2);
    EXPECT_EQ(changes, 0) << "The level did not change.";
    Provider().SetQualityLevel(-4);
    EXPECT_EQ(Get<QualitySettings>().Level(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(modes, testing::ElementsAre(false));
    EXPECT_EQ(lines.back(), "QualityProvider: Manual quality set to Low, auto-quality disabled");

    Restart();
    EXPECT_FALSE(Provider().IsAutoQualityEnabled());
    EXPECT_EQ(Provider().ManualQualityLevel(), 0);
    EXPECT_EQ(Get<QualitySettings>().Level(), 0);
    EXPECT_EQ(Preference(QualityProvider::AutoEnabledKey), 0);
}

TEST_F(QualityTest, AutomaticModeRemembersItsLastLevelAndRenderScale) {
    Provider().DisableAutoQuality();
    Provider().EnableAutoQuality();
    EXPECT_FALSE(Get<Preferences>().HasKey(QualityProvider::ManualLevelKey));
    lines.clear();
    Provider().EnableAutoQuality();
    EXPECT_TRUE(lines.empty()) << "Already automatic, it does nothing.";
    Provider().DecreaseQuality();
    Provider().SetRenderScale(0.8f);
    EXPECT_EQ(Preference(QualityProvider::LastAutoLevelKey), 1);

    Restart();
    EXPECT_TRUE(Provider().IsAutoQualityEnabled());
    EXPECT_EQ(Provider().CurrentQualityLevel(), 1);
    EXPECT_FLOAT_EQ(Provider().CurrentRenderScale(), 0.8f);
    EXPECT_FLOAT_EQ(Get<QualitySettings>().RenderScale(), 0.8f);
    Provider().ResetRenderScale();
    EXPECT_EQ(Get<QualitySettings>().RenderScale(), 1);
}

TEST_F(QualityTest, AStoredRenderScaleThatIsNoNumberCountsAsNone) {
    Get<Preferences>().SetFloat(QualityProvider::RenderScaleKey, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Provider().CurrentRenderScale(), 1);
    Provider().SetRenderScale(7);
    EXPECT_EQ(Provider().CurrentRenderScale(), 1);
}

TEST_F(QualityTest, TheReportedRenderScaleIsTheOneTheEngineDraws) {
    constexpr float Floor = QualitySettings::MinRenderScale;
    for (const auto& [asked, drawn] :
         {std::pair{0.0f, Floor}, {0.05f, Floor}, {-3.0f, Floor}, {0.5f, 0.5f}, {4.0f, 1.0f}}) {
        Provider().SetRenderScale(asked);
        EXPECT_FLOAT_EQ(Get<QualitySettings>().RenderScale(), drawn) << asked;
        EXPECT_FLOAT_EQ(Provider().CurrentRenderScale(), drawn) << asked;
    }
    Provider().SetRenderScale(0);
    Restart();
    EXPECT_FLOAT_EQ(Provider().CurrentRenderScale(), Floor) << "The stored scale is the drawn one.";

    OptimizationConfigData config;
    config.minRenderScale = 0;
    EXPECT_FLOAT_EQ(config.Sanitized().minRenderScale, Floor);
    EXPECT_THAT(lines, testing::Contains("OptimizationService: minRenderScale 0 is out of range; 0.1 is used"));
}

TEST_F(QualityTest, AnAdjustmentNeedsAnUnbrokenRunOfAgreeingEvaluations) {
    QualityAdjuster& adjuster = Adjuster();
    RunSeconds(11);
    const double since = 11;
    EXPECT_FALSE(adjuster.ShouldOptimizeQuality(30, Calm, since));
    EXPECT_FALSE(adjuster.ShouldOptimizeQuality(30, Calm, since));
    EXPECT_FALSE(adjuster.ShouldOptimizeQuality(50, Calm, since)) << "A zero breaks the run.";
    EXPECT_FALSE(adjuster.ShouldOptimizeQuality(30, Calm, since));
    EXPECT_FALSE(adjuster.ShouldOptimizeQuality(30, Calm, since));
    EXPECT_TRUE(adjuster.ShouldOptimizeQuality(30, Calm, since));
    EXPECT_FALSE(adjuster.ShouldOptimizeQuality(30, Calm, 9)) << "Within the cooldown.";
    EXPECT_EQ(adjuster.CompositeDirection(70, Hot), -1) << "Heat wins over a high frame rate.";
    Provider().SetQualityLevel(1);
    EXPECT_FALSE(adjuster.ShouldOptimizeQuality(30, Calm, since)) << "Not in manual mode.";
}

TEST_F(QualityTest, TheStepCountFollowsTheDeviationAndStaysSaneForAnyConfiguration) {
    OptimizationConfigData config;
    config.maxQualitySteps = 3;
    EXPECT_EQ(Adjuster(config).StepCount(30, Calm, -1), 3);
    EXPECT_EQ(Adjuster(config).StepCount(44, Calm, -1), 1);
    EXPECT_EQ(Adjuster(config).StepCount(-1e30f, Calm, -1), 3);
    config.fpsStepSize = 1e-30f;
    EXPECT_EQ(Adjuster(config).StepCount(30, Calm, -1), 3) << "A tiny step cannot overflow the count.";
    config = config.Sanitized();
    config.fpsStepSize = 0;
    config.maxQualitySteps = 0;
    config = config.Sanitized();
    EXPECT_EQ(config.fpsStepSize, 5);
    EXPECT_EQ(Adjuster(config).StepCount(30, Calm, -1), 1);
    config.fpsStepSize = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Adjuster(config).StepCount(30, Calm, -1), 1) << "Unsanitized, a step that is no number moves once.";
}

TEST_F(QualityTest, BelowTheLowestLevelTheRenderScaleGoesDownToItsMinimumAndComesBackOnlyAtTheTop) {
    OptimizationConfigData config;
    config.maxQualitySteps = 5;
    QualityAdjuster& adjuster = Adjuster(config);
    adjuster.OptimizeQuality(10, Calm);
    EXPECT_EQ(Provider().CurrentQualityLevel(), 0);
    EXPECT_FLOAT_EQ(Provider().CurrentRenderScale(), 0.9f) << "The lowest level was reached in this adjustment.";
    adjuster.OptimizeQuality(10, Calm);
    EXPECT_FLOAT_EQ(Provider().CurrentRenderScale(), 0.9f) << "At level 0 the frame rate alone points nowhere.";
    for (int i = 0; i < 3; ++i)
        adjuster.OptimizeQuality(10, Hot);
    EXPECT_FLOAT_EQ(Provider().CurrentRenderScale(), 0.75f);
    EXPECT_FLOAT_EQ(Get<QualitySettings>().RenderScale(), 0.75f);
    EXPECT_THAT(lines, testing::Contains("QualityAdjuster: Render scale adjusted to 0.75"));

    config.maxQualitySteps = 1;
    QualityAdjuster& oneStep = Adjuster(config);
    oneStep.OptimizeQuality(70, Calm);
    EXPECT_EQ(Provider().CurrentQualityLevel(), 1);
    EXPECT_FLOAT_EQ(Provider().CurrentRenderScale(), 0.75f) << "Going up raises the level first.";
    oneStep.OptimizeQuality(70, Calm);
    EXPECT_EQ(Provider().CurrentQualityLevel(), 2);
    EXPECT_FLOAT_EQ(Provider().CurrentRenderScale(), 0.85f) << "The top was reached, so the scale rises too.";
    oneStep.OptimizeQuality(70, Calm);
    EXPECT_FLOAT_EQ(Provider().CurrentRenderScale(), 0.95f) << "At the top a fast frame rate raises the scale.";
    oneStep.OptimizeQuality(70, Calm);
    EXPECT_FLOAT_EQ(Provider().CurrentRenderScale(), 1);
    EXPECT_EQ(oneStep.CompositeDirection(70, Calm), 0) << "At the top with a full scale nothing can rise.";
}

TEST_F(QualityTest, ARenderScaleChangeOfAHundredthIsNotMade) {
    OptimizationConfigData config;
    config.renderScaleStep = 0.01f;
    Provider().SetQualityLevel(0);
    Provider().EnableAutoQuality();
    Adjuster(config).OptimizeQuality(10, Calm);
    EXPECT_EQ(Provider().CurrentRenderScale(), 1);
}

TEST_F(QualityTest, TheFrameRateCapFollowsHeatBatteryAndPowerSaving) {
    Time& time = Engine().GetTime();
    FrameRateManager manager(time, OptimizationConfigData{});
    time.SetTargetFrameRate(30);
    manager.UpdateFrameRate(Calm);
    EXPECT_EQ(time.TargetFrameRate(), 60);
    manager.UpdateFrameRate(LowBattery);
    EXPECT_EQ(time.TargetFrameRate(), 30);
    DeviceStatus charging = LowBattery;
    charging.batteryStatus = BatteryStatus::Charging;
    manager.UpdateFrameRate(charging);
    EXPECT_EQ(time.TargetFrameRate(), 60);
    manager.UpdateFrameRate(Hot);
    EXPECT_EQ(time.TargetFrameRate(), 30);
    EXPECT_EQ(CountLogged("FrameRateManager: Frame rate set to 30 FPS"), 2);
}

} // namespace
} // namespace Quorvane::Framework
