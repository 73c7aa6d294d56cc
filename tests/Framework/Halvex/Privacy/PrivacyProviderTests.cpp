// The privacy step of start-up against the local backend: its order, its going on past failures, its one run until
// a restart, and the facade that the game reaches through the gateway.
#include "Engine/Http/Url.h"
#include "Engine/Time/Time.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "Framework/Halvex/Privacy/PrivacyTest.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/IHalvexHandlerProvider.h"
#include "Framework/Providers/IPrivacyProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "Game/Game.h"
#include "HalvexClient/Consents/ConsentsRecords.h"
#include "HalvexClient/Privacy/TrackingAuthorization.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Veltra::Halvex::TrackingAuthorizationStatus;

class PrivacyStartUp : public PrivacyTest {
protected:
    /// The privacy steps that were timed, in their order.
    std::vector<std::string> Timed() const {
        // Reads the order from the log: a line that begins "TermsService took " gives
        // "TermsService". A step that fails leaves no such line, so it is absent from the result.
        std::vector<std::string> steps;
        for (const std::string& line : Heard(" took ")) {
            std::string step = line.substr(0, line.find(" took "));
            // The login is timed in the same log, and its lines are left out here.
            if (!step.ends_with("Session"))
                steps.push_back(std::move(step));
        }
        return steps;
    }

    // The facade's object also implements the disposable interface. The cast is to a reference, so
    // it would throw if that ever stopped being true.
    void DisposeForRestart() { dynamic_cast<IOrbinFrameworkDisposable&>(Privacy()).Dispose(); }
};

TEST_F(PrivacyStartUp, TheFlowsRunInTheirOrderOnceUntilARestart) {
    LogIn();
    Task<> step = PrivacyStep().LoadInitAsync();
    // Called while the first run waits at the terms. It has to join that run, since a run of its
    // own would bring a second dialog, and the single answer below would leave one of the tasks
    // open.
    Task<> joined = PrivacyStep().LoadInitAsync(); // As a reload during start-up would.
    ASSERT_TRUE(Answer("DialogConfirm")) << "The terms.";
    Finish(std::move(step));
    Finish(std::move(joined));
    EXPECT_TRUE(PrivacyStep().IsReady());
    EXPECT_FALSE(ShowsDialog()) << "One run, with one terms dialog.";
    std::vector<std::string> steps = {"ConsentsService", "ErasureService", "TermsService", "FevService", "PsaService"};
    // Whether tracking is eligible comes from the consents that the backend sent, so the expected
    // list is built after the run.
    if (Consents().IsFeatureEligible(Veltra::Halvex::ConsentsFev::ATT))
        steps.emplace_back("AttService");
    steps.emplace_back("HandleShowTcf");
    EXPECT_EQ(Timed(), steps);
    EXPECT_EQ(Requests("PUT", "player/consents/tos"), 2u) << "The dialog's own answer, and the service's.";
    EXPECT_EQ(Privacy().GetTrackingStatus(), TrackingAuthorizationStatus::Authorized);

    // Once the step is ready, a further call must give back a finished task and send no request.
    const std::size_t asked = backend.Received().size();
    EXPECT_TRUE(PrivacyStep().LoadInitAsync().IsDone());
    EXPECT_EQ(backend.Received().size(), asked);
    Service<IHalvexHandlerProvider>().Reload();
    ASSERT_TRUE(RunUntil([&] { return Service<ISessionProvider>().IsReady(); }, Minutes));
    KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    // Leaves time for a wrongly repeated flow to show up in the log, as the checks after it are
    // for something that must not happen.
    RunSeconds(5);
    EXPECT_EQ(TimesHeard("ConsentsService took"), 1) << "A reload of a ready step shows nothing again.";
    EXPECT_EQ(Requests("GET", "player/consents"), 2u);

    // After a restart's Dispose the reload runs every step; the terms were accepted in this run already.
    DisposeForRestart();
    // Dispose takes the readiness back, and that is what lets the reload run the steps again.
    EXPECT_FALSE(PrivacyStep().IsReady());
    Service<IHalvexHandlerProvider>().Reload();
    ASSERT_TRUE(RunUntil([&] { return PrivacyStep().IsReady(); }, Minutes));
    KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    EXPECT_EQ(TimesHeard("ConsentsService took"), 2);
    EXPECT_EQ(TimesHeard("TermsService took"), 2);
    // The first run fetched twice, once for the service and once for the terms dialog. This run
    // shows no terms dialog, so it adds one fetch and makes three, while the two answers to the
    // terms stay two.
    EXPECT_EQ(Requests("GET", "player/consents"), 3u);
    EXPECT_EQ(Requests("PUT", "player/consents/tos"), 2u);
}

TEST_F(PrivacyStartUp, AStepThatFailsOrTimesOutIsFollowedByTheNext) {
    LogIn();
    ScheduleErasure();
    // The two faults match the same address and serve one request each, in the order they are
    // added. The service's fetch thus gets no reply and runs into its timeout, and the dialog's
    // fetch gets the 500.
    backend.AddFault("player/consents", {.silent = true, .times = 1}); // The service's fetch.
    backend.AddFault("player/consents", {.status = 500, .times = 1});  // The terms dialog's.
    Get<Time>().SetScale(15); // The clock keeps to real time while a request is out.
    Finish(PrivacyStep().LoadInitAsync(), Minutes);

    EXPECT_TRUE(PrivacyStep().IsReady());
    EXPECT_EQ(TimesHeard("Timeout while refreshing consents during startup"), 1);
    // The erasure step times out because nobody answers its alert, and the terms step fails on the
    // refused fetch.
    EXPECT_THAT(Heard("Error starting"), ElementsAre("Error starting erasure service: The operation timed out.",
                                                     StartsWith("Error starting terms service: ")));
    // The consents step is timed even though its refresh ran out of time, while the two steps that
    // failed are missing.
    EXPECT_THAT(Timed(), ElementsAre("ConsentsService", "FevService", "PsaService", "HandleShowTcf"))
        << "Without consents, tracking is not eligible.";

    ASSERT_TRUE(Answer("DialogConfirm")) << "The erasure alert stays until it is answered.";
    ASSERT_TRUE(RunUntil([&] { return Requests("PUT", "player/cancel") == 1; }));
    backend.ClearFaults();
    // Start-up stopped waiting for the consents, but they still reach the service without another
    // run of the step.
    EXPECT_TRUE(RunUntil([&] { return Consents().GetConsent("tos").has_value(); })) << "The late answer counts.";
}

TEST_F(PrivacyStartUp, WithoutASessionNothingIsAskedOrShownAndTheStepIsDone) {
    Finish(PrivacyStep().LoadInitAsync());
    // The first call marks the step ready although it did nothing, so the second returns without a
    // second warning.
    Finish(PrivacyStep().LoadInitAsync());
    EXPECT_TRUE(PrivacyStep().IsReady());
    EXPECT_EQ(TimesHeard("Session provider is not ready yet"), 1);
    EXPECT_FALSE(ShowsDialog());
    EXPECT_TRUE(Timed().empty());

    Privacy().ShowPrivacyPage();
    EXPECT_EQ(TimesHeard("Cannot show privacy page: Session provider is not ready"), 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(backend.Received().empty());
}

TEST_F(PrivacyStartUp, ThePrivacyPageCarriesTheEscapedTokenAndNoLogHoldsIt) {
    LogIn();
    Privacy().ShowPrivacyPage();
    // Read from the session after the page was opened, then escaped for the comparison, since a
    // raw token could hold characters that mean something in a query.
    const std::string token = Service<ISessionProvider>().Get()->GetAccessTokenString();
    EXPECT_THAT(opened, ElementsAre(backend.Url() + "/privacyweb/index.html?token=" + EscapeUrlPart(token) +
                                    "&appId=" + backend.ClientId() + "&locale=en-US"));
}

TEST_F(PrivacyStartUp, TheShippedStartUpAsksForTheTermsAndTheGatewayHandsOutTheFacade) {
    // Starts the engine again, this time without the fixture's own service bindings, so that the
    // game's start-up makes them.
    StartEngine();
    StartGame(Engine());
    ASSERT_TRUE(RunUntil(
        [&] {
            // Tried at each poll, because the moment at which the terms appear isn't known
            // beforehand.
            AcceptDialog();
            return IsPlaying();
        },
        Minutes));
    KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    // Compares addresses: the gateway must hand out the same object that the container resolves.
    EXPECT_EQ(Service<IOrbinFrameworkGateway>().Services().privacy, &Privacy());
    EXPECT_TRUE(PrivacyStep().IsReady());
    EXPECT_EQ(Requests("PUT", "player/consents/tos"), 2u);
}

} // namespace
} // namespace Quorvane::Framework
