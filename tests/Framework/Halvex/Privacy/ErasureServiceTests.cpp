// The erasure of the player's data: the alert while one is scheduled, whose button cancels it, and a done erasure.
#include "Framework/Halvex/HalvexException.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "Framework/Halvex/Privacy/PrivacyTest.h"
#include "Framework/Providers/IPrivacyProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "HalvexClient/Privacy/ErasureDialog.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using enum Veltra::Halvex::Erasure::ErasureState;

// The time between a request and the erasure itself, in seconds: 604,800, added below to the
// moment of creation.
constexpr std::int64_t Week = 7 * 24 * 60 * 60;

// Drives the erasure service and the privacy provider against the local backend, with the test
// pressing the alert's button itself.
class Erasure : public PrivacyTest {
protected:
    // Hides the base's template of the same name, so the base has to be named to reach it.
    IErasureService& Service() { return BackendTest::Service<IErasureService>(); }
    bool IsRequested() { return Finish(Privacy().IsErasureRequested()); }
    std::size_t Cancellations() const { return Requests("PUT", "player/cancel"); }
};

TEST_F(Erasure, WhileOneIsScheduledTheAlertIsShownAndItsButtonCancelsIt) {
    LogIn();
    Finish(Service().StartAsync());
    EXPECT_FALSE(IsRequested());

    Task<std::shared_ptr<IErasureAdapter>> request = Privacy().RequestErasureAsync();
    // The request is still open while its alert shows, so the button is pressed first and the task
    // finished afterwards.
    ASSERT_TRUE(Answer("Cancel erasure"));
    const std::shared_ptr<IErasureAdapter> erasure = Finish(std::move(request));
    // The returned object keeps the state from the time of the request. That the erasure was
    // cancelled shows only in the fresh query below.
    EXPECT_EQ(erasure->State(), StateScheduled);
    EXPECT_EQ(erasure->ScheduledErasure(), erasure->Created() + Week);
    EXPECT_FALSE(IsRequested());

    ScheduleErasure();
    EXPECT_TRUE(IsRequested());
    // The start-up check finds the erasure already scheduled and shows the same alert.
    Task<> check = Service().StartAsync();
    ASSERT_TRUE(Answer("Cancel erasure"));
    Finish(std::move(check));
    EXPECT_FALSE(IsRequested());
    // One for each alert answered, the request's and the start-up check's.
    EXPECT_EQ(Cancellations(), 2u);
    EXPECT_FALSE(ShowsDialog());
}

TEST_F(Erasure, ADoneErasureCountsAsRequestedButFailsTheStartUpCheckWithoutAnAlert) {
    LogIn();
    // A fault can also script a normal reply, here a finished erasure with status 200.
    backend.AddFault("erasure", {.status = 200, .body = R"({"state": "SUCCEEDED", "created": 0, "lastModified": 0,
                                             "scheduledErasure": 0})"});
    EXPECT_TRUE(IsRequested());
    // Written out instead of EXPECT_THROW because the error code has to be checked along with the
    // type.
    try {
        Finish(Service().StartAsync());
        ADD_FAILURE();
    } catch (const OrbinHalvex::HalvexException<Veltra::Halvex::ErasureDialog::ErrorCode>& error) {
        EXPECT_EQ(error.ErrorCode(), Veltra::Halvex::ErasureDialog::ErrorCode::AlreadyErasedError);
    }
    EXPECT_FALSE(ShowsDialog());
    EXPECT_EQ(Cancellations(), 0u);
}

TEST_F(Erasure, AReadAndARequestUnderWayWhenTheFrameworkRestartsEndCancelled) {
    LogIn();
    backend.AddFault("erasure", {.silent = true});
    Task<bool> reading = Privacy().IsErasureRequested();
    Task<std::shared_ptr<IErasureAdapter>> requesting = Privacy().RequestErasureAsync();
    // Both requests must be out before the dispose, one from the read and one from the request.
    ASSERT_TRUE(RunUntil([&] { return backend.Received("erasure").size() == 2; }));

    // The provider's interface does not show Dispose, so the cast finds it on the object; a
    // reference cast throws if it is not there.
    dynamic_cast<IOrbinFrameworkDisposable&>(Privacy()).Dispose();
    backend.ClearFaults();
    ASSERT_TRUE(reading.IsDone());
    ASSERT_TRUE(requesting.IsDone());
    // Both end with an error, so a caller can't take the interrupted read for a plain "not
    // requested".
    EXPECT_THROW(reading.Result(), CancelledError);
    EXPECT_THROW(requesting.Result(), CancelledError);
    EXPECT_FALSE(ShowsDialog());
}

} // namespace
} // namespace Quorvane::Framework
