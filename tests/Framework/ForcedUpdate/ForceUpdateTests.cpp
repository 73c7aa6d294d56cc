// The update check: when it shows its popup, what the popup's buttons do, and that start-up waits for the popup to
// close, which a forced update never does.
#include "Engine/Application/Application.h"
#include "Engine/UI/Text.h"
#include "Framework/ForcedUpdate/ForceUpdatePopup.h"
#include "Framework/ForcedUpdate/ForceUpdateService.h"
#include "Framework/Popups/Account/AccountPopups.h"
#include "Framework/Popups/PopupTest.h"
#include "GameSupport/FakeAnalyticsProvider.h"
#include "Support/Touches.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quorvane::Framework::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view PlayStorePage = "https://play.google.com/store/apps/details?id=com.quorvane.tuppence";

// A test publishes a configuration, runs the service's step and keeps the returned task. Whether
// that task is done tells whether start-up would go on or still be held.
class ForceUpdateTest : public PopupTest {
protected:
    ForceUpdateTest() {
        _opening = Get<Application>().UrlOpened().Subscribe([this](const std::string& url) { opened.push_back(url); });
    }

    /// The application runs 1.0.0.
    void Publish(std::string latest, bool show, bool forced) {
        OrbinFrameworkConfigData data;
        data.latestAppVersion = std::move(latest);
        data.showUpdatePopup = show;
        data.forceToUpdate = forced;
        // The data is replaced as a whole, so nothing is left from an earlier Publish.
        configs.SetData(data);
    }

    Task<> RunStep(OrbinPopupHandler& handler) {
        // The new service takes the place of the last one, which is destroyed on assignment. A
        // test that needs the same service to go through a restart therefore calls
        // PreLoadInitAsync itself.
        service = std::make_unique<ForceUpdateService>(
            configs, analytics, handler, GetScene().GetContainer().Resolve<SignalBus>(), Get<Application>());
        Task<> step = service->PreLoadInitAsync();
        // Half a second lets the popup appear and settle, so that its buttons can be tapped. The
        // task is returned whether or not it has finished.
        RunSeconds(0.5);
        return step;
    }

    // The named child must exist under Card and carry a Text.
    std::string Shown(ForceUpdatePopup& popup, std::string_view child) {
        return popup.Owner().FindChild("Card/" + std::string(child))->Require<Text>().GetText();
    }

    Quorvane::Testing::FakeAnalyticsProvider analytics;
    std::unique_ptr<ForceUpdateService> service;
    std::vector<std::string> opened;

private:
    // Declared last and so destroyed first, before the list its callback writes to.
    Subscription _opening;
};

TEST_F(ForceUpdateTest, NoPopupWhenTheCheckIsOffOrTheGameIsUpToDate) {
    struct Case {
        std::string latest;
        bool show;
    };
    OrbinPopupHandler& handler = SpawnShippedHandler();
    // The update is forced in all six cases, which shows that forcing alone opens nothing. 9.0 is
    // newer but the check is off; 1.0 equals the running 1.0.0, as a missing piece counts as zero;
    // 0.9.9 is older; x.y has no readable number.
    for (const auto& [latest, show] : std::initializer_list<Case>{
             {"9.0", false}, {"0.0.0", true}, {"1.0", true}, {"0.9.9", true}, {"", true}, {"x.y", true}}) {
        Publish(latest, show, true);
        const Task<> step = RunStep(handler);
        EXPECT_TRUE(step.IsDone()) << latest;
        EXPECT_TRUE(service->IsReady());
    }
    EXPECT_THAT(handler.GetAllActivePopups(), IsEmpty());
    // No popup also means no progress event, so analytics counts only updates that were really
    // offered.
    EXPECT_THAT(analytics.Texts(), IsEmpty());
}

TEST_F(ForceUpdateTest, AnOptionalUpdateOpensTheStoreOnConfirmAndGoesOnWhenPutOff) {
    Publish("1.10", true, false);
    OrbinPopupHandler& handler = SpawnShippedHandler();
    const Task<> step = RunStep(handler);
    // Exactly one event, sent when the popup opens and before any button is pressed.
    EXPECT_THAT(analytics.Texts(), ElementsAre("log_progress progress_name=update_popup progress_status=0"));
    ForceUpdatePopup* popup = handler.GetActivePopup<ForceUpdatePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup, "Title"), "Update Available");
    EXPECT_EQ(Shown(*popup, "Description"), "A new version of the app is available. Would you like to update now?");

    ASSERT_TRUE(Quorvane::Testing::Tap("Update"));
    EXPECT_THAT(opened, ElementsAre(PlayStorePage));
    EXPECT_EQ(handler.GetActivePopup<ForceUpdatePopup>(), popup) << "The popup stays after the store is opened.";

    // The step waits for its own popup. If it reacted to any closing, an unrelated popup would let
    // start-up go on with the update still unanswered.
    handler.Show<ConflictPopup>(0)->Close();
    RunFrames(2);
    EXPECT_FALSE(step.IsDone()) << "Another popup's closing ends no wait.";

    // Asks for the update popup again after the other one, so that its Later button can be tapped.
    handler.Show<ForceUpdatePopup>(0);
    ASSERT_TRUE(Quorvane::Testing::Tap("Later"));
    EXPECT_TRUE(step.IsDone());
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(handler.GetActivePopup<ForceUpdatePopup>(), nullptr);
}

TEST_F(ForceUpdateTest, AForcedUpdateHasNoWayOnButTheStore) {
    Publish("1.0.1", true, true);
    OrbinPopupHandler& handler = SpawnShippedHandler();
    const Task<> step = RunStep(handler);
    ForceUpdatePopup* popup = handler.GetActivePopup<ForceUpdatePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup, "Title"), "Update Required");
    EXPECT_EQ(Shown(*popup, "Description"), "A new version of the app is required to continue.");
    EXPECT_FALSE(Quorvane::Testing::Tap("Later"));
    // The shipped template has no close button at all; hiding one that exists is tested further
    // down with a template of its own.
    EXPECT_EQ(popup->Owner().FindChild("Card/Close"), nullptr);

    // Two taps must open the store twice: a player who comes back without updating needs the
    // button to work again.
    ASSERT_TRUE(Quorvane::Testing::Tap("Update"));
    ASSERT_TRUE(Quorvane::Testing::Tap("Update"));
    RunSeconds(2);
    EXPECT_THAT(opened, ElementsAre(PlayStorePage, PlayStorePage));
    EXPECT_FALSE(step.IsDone());
    EXPECT_FALSE(service->IsReady());
    EXPECT_EQ(handler.GetActivePopup<ForceUpdatePopup>(), popup);
}

TEST_F(ForceUpdateTest, AnUpdateThatBecameForcedByARestartComesBackForcedOnTheReusedPopup) {
    OrbinPopupHandler& handler = SpawnShippedHandler();
    // In the first pass the popup is closed when the restart comes, in the second it is still
    // open. The second is the harder one, as an optional popup on screen has to turn into a forced
    // one.
    for (const bool putOff : {true, false}) {
        SCOPED_TRACE(putOff ? "put off before the restart" : "still showing at the restart");
        Publish("1.10", true, false);
        const Task<> first = RunStep(handler);
        ForceUpdatePopup* popup = handler.GetActivePopup<ForceUpdatePopup>();
        ASSERT_NE(popup, nullptr);
        if (putOff)
            ASSERT_TRUE(Quorvane::Testing::Tap("Later"));

        // A restart disposes the service and runs its step again with the configuration that came since.
        service->Dispose();
        Publish("1.10", true, true);
        const Task<> second = service->PreLoadInitAsync();
        RunSeconds(0.5);
        // The same pointer means the same object, so texts and buttons set for the optional update
        // must be overwritten, not just filled in once.
        EXPECT_EQ(handler.GetActivePopup<ForceUpdatePopup>(), popup) << "The instance is reused.";
        EXPECT_EQ(Shown(*popup, "Title"), "Update Required");
        EXPECT_FALSE(Quorvane::Testing::Tap("Later"));
        EXPECT_FALSE(second.IsDone());
        // Dispose ends the wait but leaves the popup open. It is closed by hand so that the next
        // pass, which shares the handler, starts without one.
        service->Dispose();
        popup->Close();
    }
}

TEST_F(ForceUpdateTest, APopupLeftOpenByARestartGoesWhenTheNewConfigurationAsksForNone) {
    struct Case {
        bool forcedBefore;
        std::string latest;
        bool show;
    };
    OrbinPopupHandler& handler = SpawnShippedHandler();
    // Each kind of popup, forced and optional, meets both reasons for showing none: the check
    // switched off, and a published version that is not newer than 1.0.0.
    for (const auto& [forcedBefore, latest, show] : std::initializer_list<Case>{
             {true, "1.10", false}, {true, "1.0", true}, {false, "1.10", false}, {false, "0.9", true}}) {
        SCOPED_TRACE(fmt::format("{} before, then {} {}", forcedBefore ? "forced" : "optional", latest, show));
        Publish("1.10", true, forcedBefore);
        const Task<> first = RunStep(handler);
        ASSERT_NE(handler.GetActivePopup<ForceUpdatePopup>(), nullptr);

        service->Dispose();
        // Forced is set here in every case, so that flag must not keep the old popup alive.
        Publish(latest, show, true);
        const Task<> second = service->PreLoadInitAsync();
        RunSeconds(1);
        EXPECT_TRUE(second.IsDone());
        // The finished step is not enough. A forced popup left behind would cover the game with no
        // button to close it.
        EXPECT_EQ(handler.GetActivePopup<ForceUpdatePopup>(), nullptr);
    }
}

TEST_F(ForceUpdateTest, AForcedUpdateHidesACloseButtonThatItsTemplateHas) {
    Publish("2.0", true, true);
    // This template names a closeButton, unlike the shipped one. Shut has a size, an image and a
    // button of its own, so a failing tap points to its being hidden and not to a layout that
    // cannot be hit.
    OrbinPopupHandler& handler = SpawnHandler(R"([{"name": "Update", "components": {"RectTransform": {},
        "ForceUpdatePopup": {"popupContent": "Card", "confirmButton": "Go", "closeButton": "Shut"}},
      "children": [{"name": "Card", "components": {"RectTransform": {"size": [600, 600]}}, "children": [
        {"name": "Go", "components": {"RectTransform": {"size": [200, 80]}, "Image": {}, "Button": {}}},
        {"name": "Shut", "components": {"RectTransform": {"position": [0, 200], "size": [80, 80]}, "Image": {},
                                        "Button": {}}}]}]}])");
    const Task<> step = RunStep(handler);
    ASSERT_NE(handler.GetActivePopup<ForceUpdatePopup>(), nullptr);
    EXPECT_FALSE(Quorvane::Testing::Tap("Shut"));
    RunFrames(2);
    EXPECT_FALSE(step.IsDone());
    EXPECT_NE(handler.GetActivePopup<ForceUpdatePopup>(), nullptr);
}

TEST_F(ForceUpdateTest, WithoutItsTemplateAnOptionalUpdateGoesOnAndAForcedOneHolds) {
    // With no templates the handler has nothing to build the popup from. An optional update then
    // logs that and lets start-up go on, while a forced one keeps waiting even though nothing is
    // on screen.
    OrbinPopupHandler& handler = SpawnHandler("[]");
    Publish("2.0", true, false);
    EXPECT_TRUE(RunStep(handler).IsDone());
    EXPECT_TRUE(WasLogged("The update popup could not be shown."));

    Publish("2.0", true, true);
    EXPECT_FALSE(RunStep(handler).IsDone());
}

TEST_F(ForceUpdateTest, DisposingEndsTheWaitAndMarksTheServiceNotReady) {
    Publish("2.0", true, true);
    Task<> step = RunStep(SpawnShippedHandler());
    service->Dispose();
    // The task is done by cancellation, not success: Result throws, so a caller cannot take a
    // disposed service for an update that was put off.
    EXPECT_TRUE(step.IsDone());
    EXPECT_THROW(step.Result(), CancelledError);
    EXPECT_FALSE(service->IsReady());
}

} // namespace
} // namespace Quorvane::Framework::Testing
