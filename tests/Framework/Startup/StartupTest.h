// What the start-up tests share: participants that do as they are told, fake providers, and a container that holds
// the driver as the gateway's installer binds it.
#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Time/Time.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Gateway/SceneLoadSignal.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IAssetsProvider.h"
#include "Framework/Startup/LoadingStepProvider.h"
#include "Framework/Startup/OrbinFrameworkInitializer.h"
#include "GameSupport/FakeAnalyticsProvider.h"
#include "GameSupport/MockProviders.h"
#include "HalvexClient/Assets/AssetsInfo.h"
#include "Support/EngineTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace Quorvane::Framework::Testing {

using namespace Quorvane::Testing;

/// Records each call of a phase and the game time of it, then does what `act` says; by default it succeeds at once.
class Participant : public virtual IOrbinFrameworkInitializable {
public:
    using Act = std::function<Task<>(InitializationPhase)>;

    bool IsReady() const override { return true; }
    Task<> PreLoadInitAsync() override { return Call(InitializationPhase::PreLoad); }
    Task<> LoadInitAsync() override { return Call(InitializationPhase::Load); }
    Task<> PostLoadInitAsync() override { return Call(InitializationPhase::PostLoad); }

    int Calls(InitializationPhase phase) const { return static_cast<int>(std::ranges::count(calls, phase)); }

    /// Throws `failures` times in `phase`, then succeeds.
    void FailIn(InitializationPhase phase, int failures) {
        act = [phase, failures](InitializationPhase called) mutable -> Task<> {
            if (called == phase && failures-- > 0)
                throw Error("boom");
            return CompletedTask();
        };
    }

    /// Waits in `phase` until the gate opens.
    void WaitIn(InitializationPhase phase, CompletionSource<> gate) {
        act = [phase, gate](InitializationPhase called) { return called == phase ? gate.Wait() : CompletedTask(); };
    }

    std::vector<InitializationPhase> calls;
    std::vector<double> times;
    Act act;

private:
    Task<> Call(InitializationPhase phase) {
        calls.push_back(phase);
        times.push_back(Runtime::Current().GetTime().Now());
        return act ? act(phase) : CompletedTask();
    }
};

template <class Contract>
class Named final : public Participant, public Contract {};

// Named as the add-ons and externals of a build might be, for their step names.
class RatingService final : public Participant, public IOrbinFrameworkAddonInitializable {};
class HalvexBillingService final : public Participant, public IOrbinFrameworkAddonInitializable {};
class DeviceBridge final : public Participant, public IOrbinFrameworkExternalInitializable {};

class FixedSteps final : public ILoadingStepProvider {
public:
    std::vector<LoadingStep> GetLoadingSteps() override { return steps; }
    std::vector<LoadingStep> steps;
};

class FakeAssets final : public IAssetsProvider {
public:
    bool IsReady() const override { return true; }
    const Catalog& AssetsMetaDatas() override { return catalog; }
    Catalog GetMetaData() override { return catalog; }
    Names GetNames() override { return {}; }
    std::optional<std::filesystem::path> GetPath(const std::string&) const override { return std::nullopt; }
    Task<CloudData> Load(Names, CancellationToken) override { return CompletedTask(CloudData{}); }
    Task<CloudData> LoadAll(CancellationToken) override { return CompletedTask(CloudData{}); }
    Task<bool> LoadMetaData(MetadataCallback, ErrorCallback, CancellationToken) override {
        return CompletedTask(false);
    }
    void RemoveObsoleteAssets(RemovedCallback, RemovalFailedCallback) override {}

    /// As the remote asset service would, through whatever the slots hold.
    void Report(double totalBytes, double loadedBytes, std::map<std::string, Veltra::Halvex::AssetsInfo> infos) {
        if (OnProgress)
            OnProgress({}, {}, totalBytes, loadedBytes);
        if (OnMetadataLoaded)
            OnMetadataLoaded(infos);
    }

    Catalog catalog;
};

class StartupTest : public EngineTest {
protected:
    explicit StartupTest(RuntimeOptions options = DefaultOptions()) : EngineTest(std::move(options)) {
        OrbinLog::SetOnLog([lines = _lines](std::string_view tag, std::string_view message) {
            lines->push_back(fmt::format("{}: {}", tag, message));
        });
        container.BindInstance<IDebugAdapter>(_debugAdapter);
        container.BindInstance<IAppConfigurationProvider>(_configuration);
        OrbinFrameworkConfigs().BindCopy(container);
        DeclareSignals<SceneLoadSignal>(container);
    }

    ~StartupTest() override { OrbinLog::SetOnLog({}); }

    OrbinFrameworkConfigData& Config() {
        if (!_config)
            _config = container.Resolve<OrbinFrameworkConfigs>().Data();
        return *_config;
    }

    /// Built, as the gateway's installer binds it, on the first call. Each named slot that the test has not bound gets
    /// a participant that succeeds at once.
    OrbinFrameworkInitializer& Driver() {
        if (!_driver) {
            if (_config)
                container.Resolve<OrbinFrameworkConfigs>().SetData(*_config);
            container.BindInstance<IOrbinAnalyticsProvider>(analytics);
            container.BindInstance<IAssetsProvider>(assets);
            if (!container.HasBinding<ILoadingStepProvider>())
                BindStepProvider();
            container.Bind<OrbinFrameworkInitializer, IOrbinFrameworkInitializer>();
            container.Start();
            _driver = &dynamic_cast<OrbinFrameworkInitializer&>(container.Resolve<IOrbinFrameworkInitializer>());
        }
        return *_driver;
    }

    template <class T>
    T& Make() {
        _participants.push_back(std::make_unique<T>());
        return static_cast<T&>(*_participants.back());
    }

    /// A participant bound under the named contract, as its service would be.
    template <class Contract>
    Named<Contract>& BindNamed() {
        Named<Contract>& participant = Make<Named<Contract>>();
        container.BindInstance<Contract>(participant);
        return participant;
    }

    /// Those of the eleven named slots, in their order.
    template <class... Contracts>
    struct Types {};
    using NamedContracts = Types<IHalvexHandlerInitializer, ISessionInitializer, IAppConfigurationInitializer,
                                 IForceUpdateInitializer, IOrbinAnalyticsInitializer, IHalvexAnalyticsInitializer,
                                 IStorageServiceInitializer, IAssetsServiceInitializer, IPrivacyServiceInitializer,
                                 IDeepLinkInitializer, IOptimizationServiceInitializer>;

    template <class... Contracts>
    void BindUnboundNamed(Types<Contracts...>) {
        (BindIfUnbound<Contracts>(), ...);
    }

    template <class Contract>
    void BindIfUnbound() {
        if (!container.HasBinding<Contract>())
            _fillers.push_back(&BindNamed<Contract>());
    }

    /// With `onlyOwnSteps` the driver gets the provider's list without the fillers, so that its counts and progress
    /// are those of the steps that the test bound.
    void BindStepProvider() {
        BindUnboundNamed(NamedContracts{});
        if (!onlyOwnSteps) {
            container.Bind<LoadingStepProvider, ILoadingStepProvider>();
            return;
        }
        container.Bind<LoadingStepProvider>();
        _ownSteps.steps = container.Resolve<LoadingStepProvider>().GetLoadingSteps();
        std::erase_if(_ownSteps.steps, [this](const LoadingStep& step) {
            return std::ranges::any_of(_fillers, [&](const Participant* filler) {
                return dynamic_cast<const Participant*>(step.initializable) == filler;
            });
        });
        container.BindInstance<ILoadingStepProvider>(_ownSteps);
    }

    template <class T>
    T& BindAddon() {
        T& participant = Make<T>();
        if constexpr (std::is_base_of_v<IOrbinFrameworkAddonInitializable, T>)
            container.BindInstance<IOrbinFrameworkAddonInitializable>(participant);
        else
            container.BindInstance<IOrbinFrameworkExternalInitializable>(participant);
        return participant;
    }

    void Fire(LoadingStatus status) { container.Resolve<SignalBus>().Fire(SceneLoadSignal{"Game", status}); }

    /// The events of one step: "start PreLoad", "error" (its log-progress entry), "end PreLoad" and so on.
    std::vector<std::string> EventsOf(std::string_view step) const {
        std::vector<std::string> texts;
        for (const FakeAnalyticsProvider::Tracked& event : analytics.events) {
            const auto text = [&](std::size_t index) {
                return FakeAnalyticsProvider::ValueText(event.parameters.at(index).second);
            };
            if (event.name == "log_progress" && text(0) == std::string(step) + "-Error")
                texts.emplace_back("error");
            else if (event.name == "start_loading_step" && text(0) == step)
                texts.push_back("start " + text(1));
            else if (event.name == "end_loading_step" && text(0) == step)
                texts.push_back("end " + text(1));
        }
        return texts;
    }

    const std::vector<std::string>& Lines() const { return *_lines; }
    int TimesLogged(std::string_view line) const { return static_cast<int>(std::ranges::count(*_lines, line)); }
    /// The milliseconds of every duration line, in order.
    std::vector<double> Durations() const {
        std::vector<double> durations;
        for (const std::string& line : *_lines) {
            if (const std::size_t at = line.find("Initialization Duration: "); at != std::string::npos)
                durations.push_back(std::stod(line.substr(at + 25)));
        }
        return durations;
    }

    FakeAnalyticsProvider analytics;
    FakeAssets assets;
    bool onlyOwnSteps = false;

private:
    std::shared_ptr<std::vector<std::string>> _lines = std::make_shared<std::vector<std::string>>();
    DebugAdapter _debugAdapter{OrbinLogLevel::ALL};
    ::testing::NiceMock<MockAppConfigurationProvider> _configuration;
    std::optional<OrbinFrameworkConfigData> _config;
    std::vector<std::unique_ptr<Participant>> _participants;
    std::vector<const Participant*> _fillers;
    FixedSteps _ownSteps;
    OrbinFrameworkInitializer* _driver = nullptr;

protected:
    // Last, so that it ends before what it holds references to.
    Container container{&Engine().Services()};
};

} // namespace Quorvane::Framework::Testing
