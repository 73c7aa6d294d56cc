// The storage service's loading step, its life through restarts and reloads, and its typed values.
#include "Engine/Application/Application.h"
#include "Framework/Halvex/OrbinHalvexInstaller.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Providers/IStorageProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "GameSupport/BackendTest.h"
#include "HalvexClient/Storage/Storage.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

using enum Veltra::Halvex::StorageErrorCode;
using enum Veltra::Halvex::StorageUploadMode;
using testing::Pair;

constexpr double Minutes = 600;

struct Progress {
    int level = 0;
    std::vector<std::string> purses;

    void Describe(Fields& fields) { fields.Add("level", level).Add("purses", purses); }
    bool operator==(const Progress&) const = default;
};

class StorageService : public Testing::BackendTest {
protected:
    StorageService() { Launch(); }

    void Launch(bool offline = false) {
        StartEngine(offline);
        Container& container = InstallBackendServices();
        container.Start();
    }

    IStorageProvider& Storage() { return Service<IStorageProvider>(); }

    void StartUp() {
        Finish(Service<IHalvexHandlerInitializer>().PreLoadInitAsync());
        Finish(Service<ISessionInitializer>().PreLoadInitAsync(), Minutes);
        if (Service<ISessionProvider>().IsReady())
            KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
        Finish(Service<IStorageServiceInitializer>().LoadInitAsync());
    }

    StoragePayload<Progress> Read() { return Finish(Storage().Get<Progress>("progress")); }
    StoragePayload<Progress> Write(Progress progress, Veltra::Halvex::StorageUploadMode mode = ModeRaw) {
        return Finish(Storage().Set("progress", std::move(progress), keepTheirs, mode));
    }
    std::size_t Requests() const { return backend.Received("storage/").size(); }

    IStorageProvider::ConflictCallback keepTheirs = [](const std::string&, const std::string&,
                                                       const std::string& remote) { return remote; };
};

TEST_F(StorageService, BeforeItsStepLoggedOutOrOfflineItAnswersANetworkFailureAtOnce) {
    for (const bool offline : {false, true}) {
        Launch(offline);
        // Online, the step runs before anybody has logged in.
        offline ? StartUp() : Finish(Service<IStorageServiceInitializer>().LoadInitAsync());
        EXPECT_FALSE(Storage().IsReady());
        auto written = Storage().Set("progress", Progress{3, {"red"}}, keepTheirs, ModeRaw);
        auto read = Storage().Get<Progress>("progress");
        auto byAccount = Storage().Get<Progress>({"a"}, "progress");
        ASSERT_TRUE(written.IsDone() && read.IsDone() && byAccount.IsDone());
        const StoragePayload<Progress> answer = written.Result();
        EXPECT_EQ(answer.errorCode, ErrorNetworkFailure);
        EXPECT_EQ(answer.payload, Progress{});
        EXPECT_EQ(read.Result().errorCode, ErrorNetworkFailure);
        EXPECT_EQ(byAccount.Result().errorCode, ErrorNetworkFailure);
    }
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(TimesHeard("Nobody is logged in"), 1);
}

TEST_F(StorageService, TypedValuesGoAndComeBackInEitherMode) {
    StartUp();
    ASSERT_TRUE(Storage().IsReady());
    const StoragePayload<Progress> missing = Read();
    EXPECT_EQ(missing.errorCode, ErrorNoSuchKey);
    EXPECT_EQ(missing.payload, Progress{});

    for (const auto mode : {ModeCompressed, ModeRaw}) {
        const Progress progress{mode == ModeRaw ? 1 : 2, {"red", "blue"}};
        const StoragePayload<Progress> written = Write(progress, mode);
        EXPECT_EQ(written.errorCode, NoError);
        EXPECT_EQ(written.payload, progress);
        EXPECT_EQ(Read().payload, progress);
    }

    const std::string me = Service<ISessionProvider>().GetHalvexAccountId();
    const auto byAccount = Finish(Storage().Get<Progress>({me, "nobody"}, "progress"));
    EXPECT_EQ(byAccount.errorCode, NoError);
    EXPECT_THAT(byAccount.payload, testing::ElementsAre(Pair(me, Progress{1, {"red", "blue"}})));

    // The other values are this app's, and stored text of another shape fails the read.
    const auto raw = std::make_shared<Veltra::Halvex::Storage>(Service<ISessionProvider>().Get()->GetAdapter(),
                                                               Veltra::Halvex::Storage::Scope::ScopeClientWide);
    Finish(raw->SetAsync("progress", R"({"level": "high"})", keepTheirs, ModeRaw));
    EXPECT_THROW(Read(), DataError);
}

TEST_F(StorageService, ARestartOrAReloadBuildsItAnewAndDoesEachThingOnce) {
    StartUp();
    Write({1, {}});
    for (int run = 0; run < 2; ++run) {
        for (IOrbinFrameworkDisposable* service : GetScene().GetContainer().ResolveAll<IOrbinFrameworkDisposable>())
            service->Dispose();
        EXPECT_FALSE(Storage().IsReady());
        StartUp();
        const std::size_t before = Requests();
        EXPECT_EQ(Read().payload.level, 1);
        EXPECT_EQ(Requests(), before + 1);
    }

    Service<IHalvexHandlerProvider>().Reload();
    EXPECT_FALSE(Storage().IsReady());
    ASSERT_TRUE(RunUntil([&] { return Storage().IsReady(); }, Minutes));
    const std::size_t before = Requests();
    EXPECT_EQ(Write({2, {}}).errorCode, NoError);
    EXPECT_EQ(Read().payload.level, 2);
    EXPECT_EQ(Requests(), before + 2);
}

} // namespace
} // namespace Quorvane::Framework
