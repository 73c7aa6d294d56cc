// A long run of the privacy flows on the local backend, with the game's own dialogs: a hundred of each dialog and a
// hundred restarts of the framework leave no object, task, listener or session behind.
#include "Engine/Application/Application.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Census.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Json.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "Framework/Halvex/Privacy/PrivacyTest.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/IPrivacyProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "Samples/Privacy/CustomDialogInstaller.h"
#include "Support/Touches.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Framework {
namespace {

constexpr int Hundred = 100;

struct Counts {
    std::int64_t objects, tasks, listeners;
    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& counts, std::ostream* out) {
    *out << counts.objects << " objects, " << counts.tasks << " tasks, " << counts.listeners << " listeners";
}

class PrivacyCensus : public PrivacyTest {
protected:
    PrivacyCensus() {
        Get<AssetLibrary>()
            .Load<Privacy::CustomDialogInstaller>("services/PrivacyDialogs.json")
            ->InstallBindings(GetScene().GetContainer());
        Json configuration = ParseJson(ReadFile(DefaultOptions().assetFolder / "backend/configuration.json"));
        configuration["OrbinFrameworkConfigData"]["forceFevEnabled"] = true;
        backend.SetConfiguration(configuration.dump());
        LogIn();
    }

    /// Once the flows have let their dialogs go, at the start of a frame.
    Counts Now() {
        RunFrames(2);
        const Census& census = ThreadCensus();
        return {census.objects, census.tasks, census.listeners};
    }

    /// With an erasure scheduled, so that its alert shows, and the age asked again.
    void RestartFramework() {
        ScheduleErasure();
        dynamic_cast<IOrbinFrameworkDisposable&>(Privacy()).Dispose();
        Service<IHalvexHandlerProvider>().Reload();
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const char* button : {"Cancel erasure", "AgeContinue"})
                    static_cast<void>(Testing::Tap(button));
                return PrivacyStep().IsReady();
            },
            Minutes));
        KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    }

    /// Runs `flow` to its first dialog, has `press` make the next one a hundred times, ends it with `end`, and gives
    /// the counts at the second dialog and at the last.
    std::pair<Counts, Counts> Repeated(Task<> flow, std::string_view button, std::string_view end,
                                       const std::function<void()>& press) {
        Handle<SceneObject> shown;
        const auto nextShows = [&] {
            return RunUntil(
                [&] {
                    const std::optional<UiSystem::TapTarget> target = Get<UiSystem>().FindTappable(button);
                    if (!target || target->object == shown)
                        return false;
                    shown = target->object;
                    return true;
                },
                Minutes);
        };
        EXPECT_TRUE(nextShows());
        press();
        EXPECT_TRUE(nextShows());
        const Counts second = Now();
        for (int dialog = 0; dialog < Hundred; ++dialog) {
            press();
            EXPECT_TRUE(nextShows());
        }
        const Counts last = Now();
        EXPECT_TRUE(Answer(end));
        Finish(std::move(flow), Minutes);
        return {second, last};
    }
};

TEST_F(PrivacyCensus, AHundredOfEachDialogAndOfRestartsLeaveNothingBehind) {
    Finish(Consents().StartAsync());
    const auto [secondTerms, lastTerms] = Repeated(Service<ITermsService>().StartAsync(), "DialogCancel",
                                                   "DialogConfirm", [] { EXPECT_TRUE(Testing::Tap("DialogCancel")); });
    EXPECT_EQ(lastTerms, secondTerms) << "A hundred terms dialogs.";

    const auto [secondGdpr, lastGdpr] = Repeated(Service<IGdprService>().StartAsync(), "GdprAccept", "GdprAccept", [&] {
        Get<Application>().SetFocused(false);
        Get<Application>().SetFocused(true);
    });
    EXPECT_EQ(lastGdpr, secondGdpr) << "A hundred GDPR dialogs.";

    RestartFramework();
    RestartFramework();
    const std::weak_ptr<Veltra::Halvex::Session> session = Service<ISessionProvider>().Get()->GetAdapter();
    const Counts before = Now();
    for (int restart = 0; restart < Hundred; ++restart)
        RestartFramework();
    EXPECT_EQ(Now(), before) << "A hundred erasure alerts, age checks and restarts.";
    EXPECT_EQ(Requests("PUT", "player/cancel"), Hundred + 2u);
    EXPECT_EQ(Requests("PUT", "player/consents/agecheck"), Hundred + 2u);
    EXPECT_TRUE(session.expired());
}

TEST_F(PrivacyCensus, ADialogWhoseFlowEndsBeforeTheAnswerGoesWithIt) {
    Finish(Consents().StartAsync());
    const std::vector<std::pair<std::function<Task<>()>, std::string_view>> flows = {
        {[&] { return Service<ITermsService>().StartAsync(); }, "DialogCancel"},
        {[&] { return Service<IFevService>().StartAsync(); }, "AgeContinue"},
        {[&] { return Service<IGdprService>().StartAsync(); }, "GdprAccept"}};
    for (const auto& [start, button] : flows) {
        SCOPED_TRACE(button);
        std::optional<Task<>> flow = start();
        ASSERT_TRUE(RunUntil([&] { return Get<UiSystem>().FindTappable(button).has_value(); }, Minutes));
        flow.reset(); // As a restart of the framework ends the privacy step.
        RunFrames(2);
        EXPECT_FALSE(Get<UiSystem>().FindTappable(button)) << "The dialog stays, and nothing answers its buttons.";
    }
}

} // namespace
} // namespace Quorvane::Framework
