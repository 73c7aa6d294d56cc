// The game-server request gate over the backend's services: a request passes once the player is logged in, the
// configuration fetched and the purchases ready.
#include "Framework/Halvex/RequestGate/ServerRequestHandler.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/IAppConfigurationProvider.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/IIAPProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "GameSupport/BackendTest.h"
#include "Platform/Store/DesktopStore.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework::SignIn {
namespace {

using enum GameRequestError;
constexpr double Minutes = 600;

/// A backend that nobody can log in to until the test says so; each login attempt ends at once.
class Unreachable final : public IHalvexHandlerProvider, public ISessionProvider {
public:
    const Event<>& RestartFromSplashScreenAction() const override { return _restart; }
    bool IsLoggedIn() const override { return loggedIn; }
    bool IsLoginInProgress() const override { return false; }
    bool IsSessionLoggedIn() const override { return loggedIn; }
    void OnApplicationPaused(bool) override {}
    void RestartFromSplashScreen() override {}
    void Reload() override {}
    void SetIsLoginInProgress(bool) override {}
    void SetIsLoggedIn(bool value) override { loggedIn = value; }

    Task<> RetryLogin(bool, bool) override {
        ++logins;
        return CompletedTask();
    }
    std::shared_ptr<ISessionAdapter> Get() const override { return nullptr; }
    Task<std::shared_ptr<ISessionAdapter>> GetAsync() override { throw InvalidOperationError("none"); }
    bool IsReady() const override { return false; }
    std::string GetHalvexAccountId() const override { return {}; }
    bool IsPlayerBanned() const override { return false; }
    bool HasInternetReachability() const override { return false; }
    DateTime GetBannedUntil() const override { return {}; }
    void CreateSession() override {}
    Task<> TryToRestoreSession() override { return CompletedTask(); }

    bool loggedIn = false;
    int logins = 0;

private:
    Event<> _restart;
};

class RequestGate : public Testing::BackendTest {
protected:
    RequestGate() {
        StartEngine();
        InstallBackendServices().Start();
        Engine().Get<Platform::DesktopStore>().SetHeadlessMode(true);
        Finish(Service<IHalvexHandlerInitializer>().PreLoadInitAsync());
    }

    Task<> Pass(RequestType type) { return Pass(Gate(), type); }
    Task<> Pass(ServerRequestHandler& gate, RequestType type) {
        auto request = std::make_shared<RequestPublicPlayerProgress>("p1");
        return gate.Run<PlayerPublicStateResponse>(
            request, [this](GameRequestError code, const PlayerPublicStateResponse&) { heard.push_back(code); }, type,
            10);
    }

    void KeepToken() { KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString()); }

    /// The one that the backend's installer binds, with the backend's services.
    ServerRequestHandler& Gate() { return Service<ServerRequestHandler>(); }

    std::vector<GameRequestError> heard;
};

TEST_F(RequestGate, ALoggedInPlayerPassesAtOnceWithoutWaitingForTheRest) {
    Finish(Service<ISessionInitializer>().PreLoadInitAsync(), Minutes);
    KeepToken();
    const Task<> passing = Pass(RequestType::Mandatory);
    EXPECT_TRUE(passing.IsDone());
    EXPECT_THAT(heard, testing::ElementsAre(NoError));
    EXPECT_FALSE(Service<IIAPProvider>().IsReady());
    EXPECT_EQ(TimesHeard("[ServerRequestHandler] Start ServerRequest to: player/p1/public, override Url: "), 1);
}

TEST_F(RequestGate, ALoginUnderWayIsAwaitedAndThenTheConfigurationAndThePurchases) {
    Task<> login = Service<ISessionInitializer>().PreLoadInitAsync();
    ASSERT_TRUE(Service<IHalvexHandlerProvider>().IsLoginInProgress());
    const Task<> mandatory = Pass(RequestType::Mandatory);
    Finish(std::move(login), Minutes);
    KeepToken();
    RunSeconds(1);
    EXPECT_EQ(TimesHeard("Halvex retry login and wait"), 0) << "No second login.";
    EXPECT_FALSE(mandatory.IsDone()) << "The configuration has not been fetched.";
    Finish(Service<IAppConfigurationInitializer>().PreLoadInitAsync());
    RunSeconds(1);
    EXPECT_FALSE(mandatory.IsDone()) << "The purchases are not ready.";
    Finish(Service<IIAPServiceInitializer>().LoadInitAsync(), Minutes);
    ASSERT_TRUE(RunUntil([&] { return mandatory.IsDone(); }));
    EXPECT_THAT(heard, testing::ElementsAre(NoError));
}

TEST_F(RequestGate, AFailedLoginEndsAnOptionalRequestAndRepeatsAMandatoryOne) {
    Unreachable backendDown;
    ServerRequestHandler gate(Service<IIAPProvider>(), backendDown, backendDown, Service<IAppConfigurationProvider>());
    for (const RequestType type : {RequestType::Optional, RequestType::WalletOptional}) {
        heard.clear();
        const Task<> optional = Pass(gate, type);
        ASSERT_TRUE(RunUntil([&] { return optional.IsDone(); }));
        EXPECT_THAT(heard, testing::ElementsAre(HalvexError));
    }
    EXPECT_EQ(backendDown.logins, 2);

    for (const RequestType type : {RequestType::Mandatory, RequestType::Wallet}) {
        heard.clear();
        backendDown.loggedIn = false;
        const Task<> mandatory = Pass(gate, type);
        ASSERT_TRUE(RunUntil([&] { return backendDown.logins >= 5; }));
        EXPECT_TRUE(heard.empty());
        backendDown.loggedIn = true;
        ASSERT_TRUE(RunUntil([&] { return mandatory.IsDone(); }));
        EXPECT_THAT(heard, testing::ElementsAre(NoError));
        backendDown.logins = 2;
    }
}

} // namespace
} // namespace Quorvane::Framework::SignIn
