/*
 * Drives the rating prompt of the desktop through a running engine: settings go in by Initialize,
 * Show or ForceShow puts up a dialog, and a tap on a button comes back as an answer. The fixture
 * gathers those answers in a list through a subscription, so a test can compare them in order.
 * Show returns whether the prompt came up, which is how the tests observe conditions, cooldown and
 * earlier answers. One test swaps the dialog for a stub alert and plays the player's choice
 * through the stored callback.
 */
#include "Engine/Application/Application.h"
#include "Engine/Core/Errors.h"
#include "Engine/UI/UiSystem.h"
#include "Platform/Rating/DesktopRatePrompt.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

namespace Quorvane::Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Tap;

// Gives the base settings that the tests vary by conditions or by the review flow. The expected
// dialog texts are literals from here, so a changed text must be changed in the test too.
RatePromptSettings Settings(RatePromptConditions conditions = {}, bool usesInAppReview = true) {
    return {.storeUrl = "https://store.test/tuppence",
            .conditions = conditions,
            .texts = {.title = "Like the game?",
                      .message = "Would you like to rate us?",
                      .rateButton = "Rate",
                      .rejectButton = "",
                      .postponeButton = "Later"},
            .usesInAppReview = usesInAppReview};
}

class DesktopRatePromptTest : public Testing::EngineTest {
protected:
    DesktopRatePromptTest() {
        // The members have their initializers run before this body, so both the prompt and the
        // list exist when the subscription is made. The subscription is declared last and is
        // therefore destroyed before the list that its callback fills.
        _listening = prompt.Answered().Subscribe([this](RatePromptAnswer answer) { answers.push_back(answer); });
    }

    DesktopRatePrompt& prompt = Get<DesktopRatePrompt>();
    std::vector<RatePromptAnswer> answers;

private:
    Subscription _listening;
};

TEST_F(DesktopRatePromptTest, ShowsTheGivenTextsAndReportsTheAnswer) {
    EXPECT_FALSE(prompt.Show()) << "not initialized";
    RatePromptSettings settings = Settings();
    settings.texts.title = "Earlier title";
    prompt.Initialize(settings);
    // A second Initialize replaces the settings of the first: the dialog below must show the later
    // title, not "Earlier title".
    prompt.Initialize(Settings());

    ASSERT_TRUE(prompt.Show());
    EXPECT_FALSE(prompt.Show()) << "one shows already";
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), ElementsAre("Like the game?", "Would you like to rate us?", "Rate",
                                                            "Later", "On this computer, rating opens no store."));
    EXPECT_TRUE(Get<UiSystem>().IsModal());
    // Postpone closes the dialog but leaves the prompt usable. These settings carry no cooldown,
    // so the next Show succeeds at once.
    ASSERT_TRUE(Tap("Later"));
    EXPECT_THAT(answers, ElementsAre(RatePromptAnswer::Postpone));
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), IsEmpty());

    ASSERT_TRUE(prompt.Show());
    ASSERT_TRUE(Tap("Rate"));
    EXPECT_THAT(answers, ElementsAre(RatePromptAnswer::Postpone, RatePromptAnswer::Rate));
    RunFrames(1);
    EXPECT_TRUE(WasLogged("the review flow opens nothing"));
    // An answer of Rate is final for Show, while ForceShow passes over it.
    EXPECT_FALSE(prompt.Show()) << "the player has rated";
    prompt.ForceShow();
    EXPECT_TRUE(prompt.IsShowing());
}

TEST_F(DesktopRatePromptTest, ARateWithoutTheReviewFlowLogsTheStorePage) {
    prompt.Initialize(Settings({}, false));
    // The address set after Initialize wins over the one in the settings, and it is the one the
    // log must contain.
    prompt.SetStoreUrl("https://store.test/other");
    prompt.ForceShow();
    ASSERT_TRUE(Tap("Rate"));
    EXPECT_TRUE(WasLogged("https://store.test/other"));
}

TEST_F(DesktopRatePromptTest, ShowsOnlyWhenEveryConditionHolds) {
    // The three conditions are met one after another, so each refusal has a single cause: first
    // the missing event, then the network, then the cooldown.
    prompt.Initialize(Settings({.minimumCustomEvents = 1, .postponeCooldownSeconds = 300, .requiresInternet = true}));
    EXPECT_FALSE(prompt.Show()) << "no custom event yet";
    prompt.RecordCustomEvent();
    Get<Application>().SetNetworkReachable(false);
    EXPECT_FALSE(prompt.Show()) << "offline";
    Get<Application>().SetNetworkReachable(true);
    ASSERT_TRUE(prompt.Show());
    ASSERT_TRUE(Tap("Later"));
    // The cooldown runs from the tap on Later. After 290 of its 300 seconds Show still refuses; 11
    // more make 301, and it shows.
    RunSeconds(290);
    EXPECT_FALSE(prompt.Show()) << "postponed";
    RunSeconds(11);
    EXPECT_TRUE(prompt.Show());
}

TEST_F(DesktopRatePromptTest, CountsOneSessionForEachRunOfTheApp) {
    const Testing::TemporaryFolder data;
    RuntimeOptions options = DefaultOptions();
    options.dataFolder = data.Path();
    const RatePromptSettings settings = Settings({.minimumSessions = 2});
    // The folder outlives both restarts, so the session count carries over. The first run counts
    // 1, short of the minimum of 2, and the second counts 2.
    for (const bool shows : {false, true}) {
        Restart(options);
        // Fetched again after each restart, because the fixture's own reference was taken from the
        // engine before it.
        DesktopRatePrompt& again = Get<DesktopRatePrompt>();
        again.Initialize(settings);
        // A repeated Initialize must not count as another session. If it did, the first run would
        // already reach 2 and show.
        again.Initialize(settings);
        EXPECT_EQ(again.Show(), shows);
    }
}

TEST_F(DesktopRatePromptTest, AStoreUrlTakesOnlyAPlainApplicationIdentifier) {
    EXPECT_EQ(prompt.StoreUrl("123", "com.example.tuppence"),
              "https://play.google.com/store/apps/details?id=com.example.tuppence");
    // The identifier is placed in the query of the address, where an "&" would begin another
    // parameter. Such characters are refused with an exception rather than escaped.
    for (const char* id : {"", "com.example&x=1", "a/../b", "a b"})
        EXPECT_THROW((void)prompt.StoreUrl("123", id), ArgumentError) << id;
}

TEST_F(DesktopRatePromptTest, AnAlertOfThePlatformTakesThePlaceOfTheDialog) {
    // Keeps the callback it is given and counts the calls of Show, which is enough to act as the
    // player from the test.
    struct Alert final : IRatePromptAlert {
        void SetOnDismiss(std::function<void(RatePromptAnswer)> callback) override { onDismiss = std::move(callback); }
        void Show() override { ++shown; }
        void Dismiss() override {}
        void HandleEvent(const std::string&) override {}

        std::function<void(RatePromptAnswer)> onDismiss;
        int shown = 0;
    };
    const auto alert = std::make_shared<Alert>();
    prompt.SetAlert(alert);
    prompt.Initialize(Settings());
    ASSERT_TRUE(prompt.Show());
    EXPECT_EQ(alert->shown, 1);
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), IsEmpty());
    // Calling the callback stands for the player's choice in the alert. It must take the same path
    // as a dialog button: the answer is reported, and a refusal blocks later calls of Show.
    alert->onDismiss(RatePromptAnswer::Reject);
    EXPECT_THAT(answers, ElementsAre(RatePromptAnswer::Reject));
    EXPECT_FALSE(prompt.Show()) << "the player has refused";
}

} // namespace
} // namespace Quorvane::Platform
