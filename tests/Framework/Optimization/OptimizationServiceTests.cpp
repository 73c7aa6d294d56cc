// The optimization service on the stepped clock, with scripted frame times and device readings: its loading step,
// the frame-rate cap that follows the device, decisions that step quality and render scale down and up again, the
// performance report, shader warm-up, and remote numbers that would otherwise reach undefined behaviour.
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Time/Time.h"
#include "Framework/Optimization/OptimizationService.h"
#include "Framework/Optimization/QualityProvider.h"
#include "Framework/Optimization/ShaderVariantLoader.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "GameSupport/FakeAnalyticsProvider.h"
#include "OptimizationTest.h"
#include "Platform/Bridge/PlatformClasses.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The battery is charging at 0.8 and power saving is off, so a lowered cap can come only from the
// heat: code 3 is Serious.
constexpr Platform::DeviceReading HotDevice{
    .thermalCode = 3, .batteryLevel = 0.8f, .batteryCode = 2, .isLowPowerMode = false};

// One context is both measured for decisions and open to adjustments. The second list matters as
// much as the first: the default configuration has no adjustment contexts, and its level stays
// where it is.
OptimizationConfigData Gameplay() {
    OptimizationConfigData data;
    data.autoQualityDecisionContexts = {"Gameplay"};
    data.qualityAdjustmentContexts = {"Gameplay"};
    return data;
}

class OptimizationServiceTest : public Testing::OptimizationTest {
protected:
    OptimizationServiceTest() { ScriptDevice(CalmDevice); }
    // Runs before the base fixture is torn down, while the engine that the service refers to still
    // exists.
    ~OptimizationServiceTest() override { Stop(); }

    // Builds what the service refers to before the service itself, and keeps all of it in members
    // so that it outlives this call. The returned reference ends with the next Stop, Relaunch or
    // Load.
    OptimizationService& Load(OptimizationConfigData data, std::string_view settingsJson = "{}") {
        configs.SetData(std::move(data));
        _settings = Engine().Assets().Parse<OrbinFrameworkSettings>(settingsJson);
        _quality = std::make_unique<QualityProvider>(Get<QualitySettings>(), Get<Preferences>(), Engine().GetTime());
        _loader = std::make_unique<ShaderVariantLoader>(*_settings);
        _service = std::make_unique<OptimizationService>(analytics, *_quality, *_loader, configs, Engine().GetTime(),
                                                         Get<Preferences>(), &Get<Platform::PlatformClasses>());
        // Hooked up before loading finishes, so frames that pass during the loading step tick the
        // service as well.
        _ticking = Engine().OnPhase(Phase::Update, [this] { _service->Tick(); });
        // A failed loading step leaves by exception here; the members are already set, so the
        // destructor still disposes of the service.
        Finish(_service->LoadInitAsync());
        return *_service;
    }

    /// Leaves the game and starts it again on the same data folder.
    OptimizationService& Relaunch(OptimizationConfigData data) {
        // The old service must go before the engine it points into is replaced. The configuration,
        // analytics and logged lines belong to the fixture and carry over, so log counts span both
        // launches.
        Stop();
        StartEngine();
        ScriptDevice(CalmDevice);
        return Load(std::move(data));
    }

    void Stop() {
        // Ticking ends first, so no frame reaches a disposed service; then the service goes before
        // the loader and the provider it refers to. A second call finds null pointers and does
        // nothing.
        _ticking = {};
        if (_service)
            _service->Dispose();
        _service.reset();
        _loader.reset();
        _quality.reset();
    }

    int Level() { return Get<QualitySettings>().Level(); }
    float Scale() { return Get<QualitySettings>().RenderScale(); }
    int Cap() { return Engine().GetTime().TargetFrameRate(); }

    OptimizationConfigs configs;
    Quorvane::Testing::FakeAnalyticsProvider analytics;

private:
    AssetRef<OrbinFrameworkSettings> _settings;
    std::unique_ptr<QualityProvider> _quality;
    std::unique_ptr<ShaderVariantLoader> _loader;
    std::unique_ptr<OptimizationService> _service;
    Subscription _ticking;
};

TEST_F(OptimizationServiceTest, AFirstStartStoresAutomaticQualityAndNeverDecidesByDefault) {
    OptimizationService& service = Load({});
    EXPECT_TRUE(service.IsReady());
    EXPECT_TRUE(service.IsAutoQualityEnabled());
    EXPECT_TRUE(
        WasLoggedByFramework("OptimizationService: First-time game start with auto-quality enabled from config"));
    EXPECT_TRUE(WasLoggedByFramework("OptimizationService: Service initialized successfully"));
    EXPECT_EQ(Get<Preferences>().GetInt(QualityProvider::AutoEnabledKey), 1);

    SetFrameRate(20);
    service.StartFPSCalculation(FPSContext::Create("Gameplay"));
    // At 20 frames a second this is 1200 samples, far more than the 300 a decision waits for, so
    // it is not a lack of data that holds the level.
    RunSeconds(60);
    EXPECT_EQ(Level(), 2) << "With no adjustment contexts the level stays.";
    EXPECT_FALSE(WasLoggedByFramework("QualityAdjuster: Quality decreased to 1"));
}

TEST_F(OptimizationServiceTest, ALaterLaunchKeepsTheStoredModeWhateverTheRemoteFirstStartModeSays) {
    Load({});
    OptimizationConfigData manualAtFirstStart;
    manualAtFirstStart.isAutoQualityUpdateEnabled = false;
    OptimizationService& again = Relaunch(manualAtFirstStart);
    EXPECT_TRUE(again.IsAutoQualityEnabled());
    EXPECT_FALSE(Get<Preferences>().HasKey(QualityProvider::ManualLevelKey));
    // The log still holds the first launch, so a count of 1 proves that the second did not take
    // the first-start path.
    EXPECT_EQ(CountLogged("OptimizationService: First-time game start with auto-quality enabled from config"), 1);
    EXPECT_TRUE(WasLoggedByFramework("OptimizationService: Using previously saved auto-quality setting"));

    // Choosing a level switches to manual mode and stores it, which is why the third launch
    // ignores a configuration that asks for automatic quality.
    again.SetQualityLevel(1);
    OptimizationService& third = Relaunch({});
    EXPECT_FALSE(third.IsAutoQualityEnabled());
    EXPECT_EQ(Level(), 1);
    EXPECT_TRUE(WasLoggedByFramework("OptimizationService: Using user's manually set quality level: 1"));
}

TEST_F(OptimizationServiceTest, AFirstStartInManualModeStoresTheEnginesLevel) {
    OptimizationConfigData data;
    data.isAutoQualityUpdateEnabled = false;
    OptimizationService& service = Load(data);
    EXPECT_FALSE(service.IsAutoQualityEnabled());
    EXPECT_EQ(Get<Preferences>().GetInt(QualityProvider::ManualLevelKey), 2);
    EXPECT_TRUE(
        WasLoggedByFramework("OptimizationService: First-time game start with manual quality level 2 from config"));
    service.ForceQualityUpdate();
    EXPECT_EQ(lines.back(), "OptimizationService: Forced quality update ignored - auto-quality is disabled");
}

TEST_F(OptimizationServiceTest, AHotDeviceTakesOverAManualChoiceAndCapsTheFrameRateAtTheFirstCheck) {
    OptimizationService& service = Load({});
    service.SetQualityLevel(1);
    EXPECT_EQ(lines.back(), "OptimizationService: Manual quality set to Medium");
    std::vector<ThermalState> hot;
    const Subscription listening = service.OnCriticalThermalState.Subscribe([&](ThermalState s) { hot.push_back(s); });
    ScriptDevice(HotDevice);
    // The device is checked every 5 seconds: at 4.9 the cap is still 60, at 5.1 it is 30.
    RunSeconds(4.9);
    EXPECT_EQ(Cap(), 60);
    RunSeconds(0.2);
    EXPECT_EQ(Cap(), 30);
    EXPECT_TRUE(service.IsAutoQualityEnabled());
    EXPECT_THAT(hot, testing::ElementsAre(ThermalState::Serious));
    EXPECT_EQ(service.GetCurrentThermalState(), ThermalState::Serious);

    ScriptDevice(CalmDevice);
    RunSeconds(5);
    EXPECT_EQ(Cap(), 60);
    // Each script from here on leaves one reason for the lower cap: first a battery at 0.15 that
    // is discharging with no heat, then power saving while charging at 0.9.
    ScriptDevice({.thermalCode = 0, .batteryLevel = 0.15f, .batteryCode = 3, .isLowPowerMode = false});
    RunSeconds(5);
    EXPECT_EQ(Cap(), 30) << "A low battery that is discharging.";
    ScriptDevice({.thermalCode = 0, .batteryLevel = 0.9f, .batteryCode = 2, .isLowPowerMode = true});
    RunSeconds(5);
    EXPECT_EQ(Cap(), 30) << "Power saving.";
    EXPECT_EQ(CountLogged("FrameRateManager: Frame rate set to 30 FPS"), 2) << "The cap was 30 already.";
}

TEST_F(OptimizationServiceTest, SlowFramesStepQualityAndRenderScaleDownFastOnesBackUpAndTheChoiceSurvivesARestart) {
    OptimizationService& service = Load(Gameplay());
    SetFrameRate(30);
    service.StartFPSCalculation(FPSContext::Create("Gameplay"));
    // The 300 samples are complete just after the decision at 10 seconds, so those at 20, 30 and
    // 40 agree and the third one steps from 2 to 1.
    RunSeconds(45);
    EXPECT_EQ(Level(), 1) << "Three agreeing decisions, ten seconds apart, once 300 samples are in.";
    RunSeconds(45);
    EXPECT_EQ(Level(), 0);
    // Level 0 has nothing below it, so the next step takes a tenth off the render scale instead.
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    EXPECT_TRUE(WasLoggedByFramework("OptimizationService: Optimizing quality based on FPS data from Gameplay"));

    OptimizationService& again = Relaunch(Gameplay());
    EXPECT_EQ(Level(), 0);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    EXPECT_TRUE(WasLoggedByFramework("OptimizationService: Using previously saved auto-quality setting"));

    SetFrameRate(120);
    again.StartFPSCalculation(FPSContext::Create("Gameplay"));
    RunSeconds(100);
    EXPECT_EQ(Level(), 2);
    EXPECT_FLOAT_EQ(Scale(), 1) << "The scale rose again once the top level was reached.";
}

TEST_F(OptimizationServiceTest, EnteringAnAdjustmentContextDecidesEveryFrameOfItsWindow) {
    OptimizationConfigData data;
    data.autoQualityDecisionContexts = {"Gameplay"};
    data.qualityAdjustmentContexts = {"Menu"};
    OptimizationService& service = Load(data);
    SetFrameRate(30);
    service.StartFPSCalculation(FPSContext::Create("Gameplay"));
    // 11 seconds at 30 give 330 samples, enough to decide on, and Gameplay keeps them when stopped
    // because it is a decision context. The menu's own frames do not count, as it is just an
    // adjustment context.
    RunSeconds(11);
    service.StopFPSCalculation(FPSContext::Create("Gameplay"));
    service.StartFPSCalculation(FPSContext::Create("Menu"));
    RunSeconds(1.9);
    EXPECT_EQ(Level(), 2) << "One decision on entering; the window opens after 2 s.";
    // The window has now been open for 0.1 seconds, about three frames at 30 a second. Since each
    // of them decides, the three agreeing decisions are reached at once instead of ten seconds
    // apart.
    RunSeconds(0.2);
    EXPECT_EQ(Level(), 1);
    RunSeconds(20);
    EXPECT_EQ(Level(), 1) << "The reset emptied Gameplay, which is stopped, so no data comes any more.";
}

TEST_F(OptimizationServiceTest, ForcingAnUpdateDecidesInTheNextFrame) {
    OptimizationConfigData data = Gameplay();
    data.consecutiveFramesThreshold = 1;
    data.autoQualityChangeCooldown = 0;
    OptimizationService& service = Load(data);
    SetFrameRate(30);
    service.StartFPSCalculation(FPSContext::Create("Gameplay"));
    RunSeconds(10.1);
    EXPECT_EQ(Level(), 2) << "The last decision, at 10 s, came before the 300th sample.";
    // This call just schedules: the level moves in the next tick, long before the regular decision
    // at 20 seconds. By now 303 samples are in.
    service.ForceQualityUpdate();
    EXPECT_EQ(lines.back(), "OptimizationService: Forced quality update scheduled");
    RunFrames();
    EXPECT_EQ(Level(), 1);
}

TEST_F(OptimizationServiceTest, PerformanceMetricsWaitForEnoughSamples) {
    OptimizationService& service = Load({});
    const auto gameplay = FPSContext::Create("Gameplay");
    service.SendFPSEvents(std::nullopt);
    EXPECT_EQ(lines.back(), "OptimizationService: Null context provided. Skipping performance metrics event.");
    SetFrameRate(50);
    service.StartFPSCalculation(gameplay);
    // One short of the default minimum of 300; the single frame run below completes it.
    RunFrames(299);
    service.SendFPSEvents(gameplay);
    EXPECT_EQ(lines.back(),
              "OptimizationService: Not enough frames collected for Gameplay yet. Skipping performance metrics event.");
    EXPECT_EQ(analytics.Count("performance_metrics"), 0);
    RunFrames();
    service.SendFPSEvents(gameplay);
    ASSERT_EQ(analytics.Count("performance_metrics"), 1);
    // Every frame had the same length, so the eight rates are all 50. The memory figure depends on
    // the machine and is left open.
    EXPECT_THAT(analytics.events.back().Text(),
                testing::StartsWith("performance_metrics context=Gameplay avg_fps=50 median_fps=50 min_fps=50 "
                                    "max_fps=50 fps_01=50 fps_1=50 fps_95=50 fps_99=50 quality_level=2 "
                                    "auto_quality=true thermal_state=Nominal battery_level=0.8 power_mode=Normal "
                                    "memory_usage="));
    EXPECT_EQ(lines.back(), "OptimizationService: Performance metrics sent for Gameplay");
}

TEST_F(OptimizationServiceTest, RemoteNumbersOutOfRangeAreBroughtIntoItAndTheServiceKeepsWorking) {
    OptimizationConfigData data = Gameplay();
    // Ordered comparisons with NaN are false, so a timer compared with this interval would not
    // come due.
    data.deviceCheckInterval = std::numeric_limits<float>::quiet_NaN();
    data.autoQualityUpdateInterval = -5;
    data.qualityAdjustmentImmediateDelay = std::numeric_limits<float>::infinity();
    data.autoQualityChangeCooldown = -1;
    data.fpsStepSize = 0;
    data.maxQualitySteps = std::numeric_limits<int>::max();
    data.consecutiveFramesThreshold = -3;
    data.frameRange = -1;
    data.minFramesForEvaluation = -1;
    data.renderScaleStep = std::numeric_limits<float>::quiet_NaN();
    // A floor of 7 lies above full scale. Brought down to 1, it leaves the scale no room to fall,
    // so it stays at 1 even with the level at 0.
    data.minRenderScale = 7;
    data.lowBatteryThreshold = 1e30f;
    data.criticalThermalState = 99;
    OptimizationService& service = Load(data);
    EXPECT_TRUE(WasLoggedByFramework("OptimizationService: fpsStepSize 0 is no step; 5 is used"));
    EXPECT_TRUE(WasLoggedByFramework("OptimizationService: deviceCheckInterval nan is out of range; 5 is used"));

    ScriptDevice({.thermalCode = 4, .batteryLevel = 0.5f, .batteryCode = 3, .isLowPowerMode = false});
    SetFrameRate(20);
    service.StartFPSCalculation(FPSContext::Create("Gameplay"));
    // 6 seconds at 20 are 120 samples, below the default 300; the level falls because the negative
    // minimum asks for no such wait. The device check falls due at 5 seconds.
    RunSeconds(6);
    EXPECT_EQ(Cap(), 30) << "The device was checked although its interval was no number.";
    EXPECT_EQ(Level(), 0) << "Every frame decides and any run is enough.";
    EXPECT_FLOAT_EQ(Scale(), 1) << "A render-scale step that is no number is the default one, up to the minimum.";

    // A remote record that arrives later is read at each use.
    configs.SetData(data);
    // The raw record has just been put back, so the numbers must be brought into range at each
    // reading and not just at loading.
    RunSeconds(6);
    EXPECT_EQ(Cap(), 30);
    EXPECT_TRUE(service.IsReady());
}

TEST_F(OptimizationServiceTest, ThresholdPairsGivenTheWrongWayRoundAreSwappedSoQualitySettles) {
    OptimizationConfigData data = Gameplay();
    // Taken as given, 50 would be too slow, being below 59, and too fast, being above 45, so
    // quality could step down and up without end.
    data.lowFPSThreshold = 59;
    data.highFPSThreshold = 45;
    data.lowPowerLowFPSThreshold = 29;
    data.lowPowerHighFPSThreshold = 25;
    OptimizationService& service = Load(data);
    EXPECT_TRUE(WasLoggedByFramework(
        "OptimizationService: lowFPSThreshold 59 is above highFPSThreshold 45; the two are swapped"));
    EXPECT_TRUE(WasLoggedByFramework(
        "OptimizationService: lowPowerLowFPSThreshold 29 is above lowPowerHighFPSThreshold 25; the two are swapped"));

    int changes = 0;
    const Subscription counting = service.OnQualityLevelChanged.Subscribe([&](int) { ++changes; });
    SetFrameRate(50);
    service.StartFPSCalculation(FPSContext::Create("Gameplay"));
    RunSeconds(200);
    EXPECT_EQ(changes, 0) << "50 frames a second lies between 45 and 59.";
    EXPECT_EQ(Level(), 2);
}

TEST_F(OptimizationServiceTest, TheServiceInitializesItsProviderAndMeasuresNothingBeforeTheLoad) {
    QualityProvider quality(Get<QualitySettings>(), Get<Preferences>(), Engine().GetTime());
    // Braces are needed: with parentheses this would declare a function.
    ShaderVariantLoader loader{OrbinFrameworkSettings()};
    OptimizationService service(analytics, quality, loader, configs, Engine().GetTime(), Get<Preferences>(), nullptr);
    EXPECT_TRUE(quality.IsInitialized());
    // LoadInitAsync has not run, so starting a measurement and ticking must pass without effect.
    // The service got null for the platform classes, and the battery level reads -1.
    service.StartFPSCalculation(FPSContext::Create("Gameplay"));
    service.Tick();
    EXPECT_FALSE(service.IsReady());
    EXPECT_EQ(service.GetDeviceStatus().batteryLevel, -1);
}

TEST_F(OptimizationServiceTest, AnEmptyContextNameFailsTheLoadingStep) {
    OptimizationConfigData data;
    data.autoQualityDecisionContexts = {""};
    configs.SetData(data);
    EXPECT_THROW(Load(data), ArgumentError);
    EXPECT_TRUE(
        WasLoggedByFramework("OptimizationService: Initialization failed: Context name cannot be null or empty"));
}

TEST_F(OptimizationServiceTest, ShadersWarmUpAFewAFrameWithinTheLoadingStep) {
    OptimizationService& service = Load({}, R"({"shaderVariantData": {
        "shaderVariantCollection": "rendering/ShaderVariants.json",
        "warmUpProgressively": true, "warmUpProgressivelyCount": 4}})");
    EXPECT_TRUE(service.IsReady());
    // The batches end at 4, 8 and 12, and the last covers just the 2 that remain of 14, so no
    // count may pass the total.
    EXPECT_THAT(lines, Contains("ShaderLoader: Starting progressive shader warm-up"));
    EXPECT_THAT(lines, Contains("ShaderLoader: Warmed up 4/14 variants"));
    EXPECT_THAT(lines, Contains("ShaderLoader: Warmed up 12/14 variants"));
    EXPECT_THAT(lines, testing::Not(Contains(HasSubstr("16/14"))));
}

// The count is the largest int, so adding it to a number of variants already warmed would
// overflow. Everything fits in one batch, and the progress line is not written.
TEST_F(OptimizationServiceTest, AHugeBatchWarmsEverythingAtOnceAndMissingDataIsOnlyAWarning) {
    Load({}, R"({"shaderVariantData": {
        "shaderVariantCollection": "rendering/ShaderVariants.json",
        "warmUpProgressively": true, "warmUpProgressivelyCount": 2147483647}})");
    EXPECT_THAT(lines, testing::Not(Contains(HasSubstr("Warmed up"))));
    Stop();
    lines.clear();
    Load({});
    EXPECT_THAT(lines, Contains("ShaderLoader: No shader variant configuration found"));
    EXPECT_THAT(lines, Contains("ShaderLoader: No shader variants configured"));
}

} // namespace
} // namespace Quorvane::Framework
