// What the analytics tests share: an engine whose desktop SDKs write to a temporary data folder, the analytics
// service bound as the framework binds it, a backend channel that notes what it is given, and mocks of the
// configuration and the purchases.
#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Serialization/Json.h"
#include "Framework/Analytics/AnalyticsInstaller.h"
#include "Framework/Analytics/AnalyticsValues.h"
#include "Framework/Analytics/MobileSdkBootstrap.h"
#include "Framework/Analytics/OrbinAnalytics.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Providers/IHalvexAnalyticsProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "GameSupport/MockProviders.h"
#include "Platform/Analytics/DesktopAnalyticsSdks.h"
#include "Support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvane::Framework::Testing {

using namespace Quorvane::Testing;

// Notes what the analytics service passes on to the backend channel. It reports itself ready from
// the start, so nothing has to wait for it, and the refresh flags are not written down.
class FakeHalvexAnalytics final : public IHalvexAnalyticsProvider {
public:
    bool IsReady() const override { return true; }
    void TrackEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
        calls.push_back(eventName + " " + ObjectText(parameters));
    }
    void TrackEvent(const std::string& eventName) override { calls.push_back(eventName); }
    // Gives lines like "property level_no=1", with the value as plain text and not as JSON.
    void SetUserProperty(const std::string& name, const AnalyticsValue& value, bool) override {
        calls.push_back("property " + name + "=" + PlainText(value));
    }
    void SetUserProperties(const AnalyticsParameters& properties, bool) override {
        calls.push_back("properties " + ObjectText(properties));
    }
    void LogPostInstallEvent(const std::string& eventName) override { calls.push_back("post-install " + eventName); }

    std::vector<std::string> calls;
};

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() {
        RuntimeOptions options = DefaultOptions();
        // The folder is put into the options before the restart, so the engine under test writes
        // its SDK files there, and each test starts with empty ones.
        options.dataFolder = _folder.Path();
        Restart(options);
        // Created after the restart because its parent is the engine's service container, and the
        // restart replaces the engine it was started with.
        _container = std::make_unique<Container>(&Engine().Services());
        // The settings are bound as a shared pointer, so a test that changes them later changes
        // the same object that the container hands out.
        _container->BindInstance(settings);
        _container->BindInstance<IHalvexAnalyticsProvider>(backend);
        _container->BindInstance<IAppConfigurationProvider>(configuration);
        _container->BindInstance<IIAPProvider>(purchases);
        _container->BindInstance(configs);
        AnalyticsInstaller::Install(*_container);
        AnalyticsInstaller::InstallMobileSdkBootstrap(*_container);
    }

    OrbinAnalytics& Analytics() { return _container->Resolve<OrbinAnalytics>(); }
    void Load() { Finish(Analytics().LoadInitAsync()); }
    void Bootstrap() { Finish(_container->Resolve<IMobileSdkBootstrapInitializer>().LoadInitAsync()); }
    /// The load of "orbin_analytics", then the add-on step.
    void StartUp() {
        // The service has to be loaded before the add-on step. Load and Bootstrap are separate so
        // that a test can also look at the state between them.
        Load();
        Bootstrap();
    }

    /// Every line of the SDK's file, as compact JSON.
    std::vector<std::string> Lines(std::string_view sdk) const {
        // Each SDK has its own file, picked by name. If the file doesn't exist, reading ends at
        // once and the list is empty.
        std::ifstream file(Platform::AnalyticsLogPath(_folder.Path(), sdk));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(ParseJson(line).dump());
        return lines;
    }
    /// The lines whose "call" is one of `calls`.
    std::vector<std::string> Lines(std::string_view sdk, std::initializer_list<std::string_view> calls) const {
        std::vector<std::string> kept;
        for (const std::string& line : Lines(sdk)) {
            // at() throws for a line without a "call", so a malformed record fails the test and is
            // not skipped.
            const std::string call = ParseJson(line).at("call").get<std::string>();
            if (std::ranges::find(calls, call) != calls.end())
                kept.push_back(line);
        }
        return kept;
    }
    // Leaves out the "settings", "initialize" and "business" lines. A test that wants those names
    // them to Lines itself.
    std::vector<std::string> GameEvents() const { return Lines("game-analytics", {"design", "progression", "ad"}); }
    std::vector<std::string> MobileEvents() const { return Lines("mobile-analytics", {"event", "user_property"}); }
    std::vector<std::string> CrashKeys() const { return Lines("crash-reporter", {"custom_key"}); }

    TemporaryFolder _folder;
    std::shared_ptr<OrbinFrameworkSettings> settings = std::make_shared<OrbinFrameworkSettings>();
    FakeHalvexAnalytics backend;
    ::testing::NiceMock<MockAppConfigurationProvider> configuration;
    ::testing::NiceMock<MockIAPProvider> purchases;
    std::shared_ptr<OrbinFrameworkConfigs> configs = std::make_shared<OrbinFrameworkConfigs>();
    // Declared last and so destroyed first, while the fakes and mocks that were bound to it still
    // exist.
    std::unique_ptr<Container> _container;
};

} // namespace Quorvane::Framework::Testing
