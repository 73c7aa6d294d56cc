// The gateway between the framework and the game, on stand-ins for the start-up driver and the backend handler.
#include "Engine/Application/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Waits.h"
#include "Framework/Gateway/OrbinFrameworkDisposer.h"
#include "Framework/Gateway/OrbinFrameworkGateway.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Framework/Startup/IOrbinFrameworkInitializer.h"
#include "GameSupport/FakeAnalyticsProvider.h"
#include "GameSupport/MockAdProvider.h"
#include "GameSupport/MockProviders.h"
#include "Support/EngineTest.h"

namespace Quorvane::Framework {
namespace {

using ::testing::_;
using ::testing::InSequence;
using ::testing::NiceMock;

// A start-up that stays under way until the test sets released, so that the gateway can be watched
// before, during and after loading.
class HeldInitializer final : public Object, public IOrbinFrameworkInitializer {
public:
    bool IsReady() const override { return ready; }
    const Observable<float>& Progress() const override { return progress; }
    const Observable<std::optional<std::string>>& CurrentLoadingInfo() const override { return info; }
    Task<> Init() override {
        // Counted before the wait, so a start that never finishes is still seen.
        ++inits;
        // The flag is polled, so setting released has an effect only once frames run.
        co_await WaitUntil([this] { return released; });
        ready = true;
    }
    // Taking ready back makes the gateway's readiness end with the start-up; the count lets
    // DisposalWitness tell what was disposed first.
    void OnDispose() override {
        ready = false;
        ++disposals;
    }

    Observable<float> progress;
    Observable<std::optional<std::string>> info;
    bool released = false;
    bool ready = false;
    int inits = 0;
    int disposals = 0;
};

// Records the pauses passed on to the backend handler. The login answers are fixed at false, and
// the login setters do nothing.
class PauseRecorder final : public IHalvexHandlerProvider {
public:
    const Event<>& RestartFromSplashScreenAction() const override { return restart; }
    bool IsLoggedIn() const override { return false; }
    bool IsLoginInProgress() const override { return false; }
    bool IsSessionLoggedIn() const override { return false; }
    void OnApplicationPaused(bool paused) override { pauses.push_back(paused); }
    void RestartFromSplashScreen() override { restart.Raise(); }
    void Reload() override {}
    void SetIsLoginInProgress(bool) override {}
    void SetIsLoggedIn(bool) override {}

    Event<> restart;
    std::vector<bool> pauses;
};

/// Notes, each time it is disposed, how often the start-up had been disposed by then.
class DisposalWitness final : public IOrbinFrameworkDisposable {
public:
    explicit DisposalWitness(const HeldInitializer& initializer) : _initializer(initializer) {}
    void Dispose() override { startUpDisposals.push_back(_initializer.disposals); }

    std::vector<int> startUpDisposals;

private:
    // Refers to the initializer, which must therefore live longer than the witness.
    const HeldInitializer& _initializer;
};

// Outlive the engine, whose services hold them.
struct StandIns {
    HeldInitializer initializer;
    PauseRecorder handler;
    // Built from the initializer, so it has to stay below it.
    DisposalWitness service{initializer};
    NiceMock<Testing::MockAdProvider> ads;
    Testing::FakeAnalyticsProvider analytics;
    NiceMock<Testing::MockSessionProvider> session;
    NiceMock<Testing::MockIAPProvider> purchases;
    NiceMock<Testing::MockRatingProvider> rating;
    NiceMock<Testing::MockPrivacyProvider> privacy;
    NiceMock<Testing::MockLiveOpsCalendarProvider> calendar;
    NiceMock<Testing::MockStorageProvider> storage;
    NiceMock<Testing::MockAssetsProvider> assets;
    NiceMock<Testing::MockAppConfigurationProvider> configuration;
    NiceMock<Testing::MockDeepLinkProvider> deepLink;
    NiceMock<Testing::MockOptimizationService> optimization;
    NiceMock<Testing::MockSupportProvider> support;
    OrbinFrameworkSettings settings;
    std::vector<std::string> lines; ///< What the framework logged.

    /// The framework's log, at the level of the default settings.
    void BindLog(Container& container) {
        DebugAdapterInstaller().InstallBindings(container);
        container.BindInstance(settings);
    }

    /// Every provider but the ad service, which each test binds or leaves out.
    void BindProvidersButAds(Container& container) {
        container.BindInstance<IOrbinAnalyticsProvider>(analytics);
        container.BindInstance<ISessionProvider>(session);
        container.BindInstance<IIAPProvider>(purchases);
        container.BindInstance<IRatingProvider>(rating);
        container.BindInstance<IPrivacyProvider>(privacy);
        container.BindInstance<ILiveOpsCalendarProvider>(calendar);
        container.BindInstance<IStorageProvider>(storage);
        container.BindInstance<IAssetsProvider>(assets);
        container.BindInstance<IAppConfigurationProvider>(configuration);
        container.BindInstance<IDeepLinkProvider>(deepLink);
        container.BindInstance<IOptimizationServiceProvider>(optimization);
        container.BindInstance<ISupportProvider>(support);
    }
};

// StandIns comes first in the list of bases, so it is built before the engine and destroyed after
// it. Swapping the two would leave the engine's services with dangling references during teardown.
class Gateway : protected StandIns, public Testing::EngineTest {
protected:
    Gateway() {
        Container& container = GetScene().GetContainer();
        BindLog(container);
        container.BindInstance<IOrbinFrameworkInitializer>(initializer);
        container.BindInstance<IHalvexHandlerProvider>(handler);
        container.BindInstance<IAdProvider>(ads);
        BindProvidersButAds(container);
        container.BindInstance<IOrbinFrameworkDisposable>(service);
        container.Bind<OrbinFrameworkDisposer, IOrbinFrameworkDisposer>();
        container.Bind<OrbinFrameworkGateway, IOrbinFrameworkGateway>();
        // Set before the container starts, so that messages from the gateway's own start are
        // caught as well.
        OrbinLog::SetOnLog([this](std::string_view, std::string_view message) { lines.emplace_back(message); });
        // A resume asks for this ad in several tests. The default answer is a finished task saying
        // that nothing was shown, so no test has to wait for it.
        ON_CALL(ads, ShowAppOpen).WillByDefault([](auto, auto, auto) { return CompletedTask(false); });
        // Everything must be bound by now: starting the container initialises the gateway, which
        // begins the start-up at once.
        container.Start();
    }

    IOrbinFrameworkGateway& Resolve() { return GetScene().GetContainer().Resolve<IOrbinFrameworkGateway>(); }

    void SetPaused(bool paused) {
        Get<Application>().SetPaused(paused);
        // Lets work begun by the change of pause run before the test looks at the result.
        RunFrames();
    }
};

TEST_F(Gateway, IsReadyOnceStartUpHasLoaded) {
    // The fixture's container start has already begun the start-up, with no call from the test.
    EXPECT_EQ(initializer.inits, 1);
    RunFrames(3);
    // Frames alone do not make the gateway ready; it follows the initializer, which is still held.
    EXPECT_FALSE(Resolve().IsReady());
    initializer.released = true;
    RunFrames();
    EXPECT_TRUE(Resolve().IsReady());
    EXPECT_EQ(Resolve().Services().ad, &ads);
    EXPECT_EQ(Resolve().Services().storage, &storage);
    EXPECT_EQ(Resolve().Services().support, &support);
}

TEST_F(Gateway, StartingAgainWhileReadyOnlyWarns) {
    initializer.released = true;
    RunFrames();
    // Initialize is reached through IInitializable. A cast to a reference throws if the gateway
    // does not implement it, so no null check is needed.
    dynamic_cast<IInitializable&>(Resolve()).Initialize();
    EXPECT_EQ(initializer.inits, 1);
    EXPECT_THAT(lines, ::testing::Contains("OrbinFrameworkGateway already initialized"));
}

TEST_F(Gateway, DisposingCancelsAStartUpUnderWay) {
    dynamic_cast<IDisposable&>(Resolve()).Dispose();
    // The waiting start-up notices the cancellation while frames run, and only then is the message
    // logged.
    RunFrames();
    EXPECT_EQ(initializer.disposals, 1);
    EXPECT_THAT(lines, ::testing::Contains("Initialization cancelled"));
    EXPECT_FALSE(Resolve().IsReady());
}

// A step whose service goes while it runs would fail, and be reported and retried, if the start-up were still on.
TEST_F(Gateway, DisposingCancelsTheStartUpBeforeTheServicesGo) {
    dynamic_cast<IDisposable&>(Resolve()).Dispose();
    // One entry with the value 1: the service was disposed once, and the start-up had been
    // disposed before it. The opposite order would record 0.
    EXPECT_EQ(service.startUpDisposals, std::vector{1});
}

TEST_F(Gateway, PassesPausesOnAndAsksForTheSoftLaunchAdOnEveryResume) {
    std::vector<bool> raised;
    const Subscription listening =
        Resolve().OnApplicationPause.Subscribe([&](bool paused) { raised.push_back(paused); });
    {
        // The sequence makes the order part of the test: the ad service hears of the resume before
        // it is asked for the soft launch ad.
        InSequence order;
        EXPECT_CALL(ads, OnApplicationPaused(true));
        EXPECT_CALL(ads, OnApplicationPaused(false));
        EXPECT_CALL(ads, ShowAppOpen(AppOpenPlacement::SoftLaunch, "soft_launch", _));
    }
    // Start-up has not finished: the ad service decides whether anything is shown.
    SetPaused(true);
    SetPaused(false);
    EXPECT_EQ(raised, (std::vector{true, false}));
    // The game's event and the backend handler each get both changes, once and in order.
    EXPECT_EQ(handler.pauses, (std::vector{true, false}));
}

TEST_F(Gateway, KeepsOneListenerObjectInThePersistentScene) {
    // The start-up is still held, so this second call comes before the gateway is ready and is not
    // the case that only warns. It must not add another helper object, or each pause would be
    // handled twice.
    dynamic_cast<IInitializable&>(Resolve()).Initialize();
    const auto helpers = std::ranges::count_if(
        GetScene().Objects(), [](const auto& object) { return object->Name() == "OrbinFrameworkGatewayHelper"; });
    EXPECT_EQ(helpers, 1);
    SetPaused(true);
    EXPECT_EQ(handler.pauses, std::vector{true}) << "Each pause is handled once.";
}

TEST_F(Gateway, TellsTheGameOfFocus) {
    std::vector<bool> raised;
    const Subscription listening =
        Resolve().OnApplicationFocus.Subscribe([&](bool focused) { raised.push_back(focused); });
    Get<Application>().SetFocused(false);
    Get<Application>().SetFocused(true);
    // The event is raised within SetFocused, as no frame runs in between.
    EXPECT_EQ(raised, (std::vector{false, true}));
}

TEST_F(Gateway, IsNotBuiltWhileAProviderIsUnbound) {
    // The parent is the engine's container and not the scene's, where the fixture has bound the ad
    // service. With the scene's as parent the lookup could find it there and nothing would be
    // lacking.
    Container lacking(&Engine().Services());
    BindLog(lacking);
    // The scene and all other providers are bound by hand, so the ad service is the one thing left
    // out and the error can be about nothing else.
    lacking.BindInstance(GetScene());
    lacking.BindInstance<IOrbinFrameworkInitializer>(initializer);
    lacking.BindInstance<IHalvexHandlerProvider>(handler);
    BindProvidersButAds(lacking);
    lacking.Bind<OrbinFrameworkDisposer, IOrbinFrameworkDisposer>();
    lacking.Bind<OrbinFrameworkGateway, IOrbinFrameworkGateway>();
    // The message must name the interface, so that whoever forgot a binding can tell which one.
    // The failure comes when the gateway is resolved, not at its first use of ads.
    EXPECT_THAT([&] { lacking.Resolve<IOrbinFrameworkGateway>(); },
                ::testing::ThrowsMessage<InvalidOperationError>(::testing::HasSubstr("IAdProvider")));
}

} // namespace
} // namespace Quorvane::Framework
