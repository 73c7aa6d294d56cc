// The game's own age and GDPR dialogs, made from their shipped templates by the presenters that their installer binds
// in the project's container, as the privacy flows resolve them there.
#include "Engine/Application/Application.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Framework/Halvex/Privacy/Common/IDialogPresenter.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "Game/Game.h"
#include "HalvexClient/Consents/ConsentsRecords.h"
#include "Samples/Privacy/CustomAgeCheckDialogView.h"
#include "Samples/Privacy/CustomDialogInstaller.h"
#include "Samples/Privacy/CustomGdprDialogView.h"
#include "Scenes/SceneTest.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

namespace Quorvane::Testing {
namespace {

using Framework::IAgeCheckPresenter;
using Framework::IGdprPresenter;

/// Fetches fail while the network is down: at once, inside the call, as they do without a session.
class FlakyConsents final : public Framework::IConsentsService {
public:
    Task<> StartAsync() override { return CompletedTask(); }
    Task<> RefreshAsync() override { return CompletedTask(); }
    void Refresh(std::function<void()> onSuccess, std::function<void()> onFailed) override {
        // Counted before the callback runs, because the callback may end the dialog or ask for the
        // next fetch.
        ++refreshes;
        // The network is looked at on each call, so a test can bring it back between two retries.
        const std::function<void()>& outcome = networkUp ? onSuccess : onFailed;
        if (outcome)
            outcome();
    }
    bool IsFeatureEligible(Veltra::Halvex::ConsentsFev) override { return false; }
    bool IsAgeCheckRequired() override { return true; }
    std::optional<Veltra::Halvex::ConsentsConsent> GetConsent(const std::string&) override { return std::nullopt; }
    Task<> UpdateAnswerAsync(std::string, Veltra::Halvex::ConsentsAnswer) override { return CompletedTask(); }
    Task<> SetPlayerAgeAsync(int) override { return CompletedTask(); }
    void Dispose() override {}

    bool networkUp = true;
    int refreshes = 0;
};

// Notes which page was asked for instead of opening it, in the order of the requests.
class CountingGdpr final : public Framework::IGdprService {
public:
    Task<> StartAsync() override { return CompletedTask(); }
    void RedirectToPrivacy() override { opened.emplace_back("privacy"); }
    void RedirectToOptions() override { opened.emplace_back("options"); }

    std::vector<std::string> opened;
};

class PrivacyDialog : public SceneTest {
protected:
    PrivacyDialog() {
        // The game's types come first, then the two services, and last the installer, whose
        // presenters are made when a test resolves them.
        RegisterGame(Engine());
        Container& project = GetScene().GetContainer();
        project.BindInstance<Framework::IConsentsService>(consents);
        project.BindInstance<Framework::IGdprService>(gdpr);
        Get<AssetLibrary>()
            .Load<Privacy::CustomDialogInstaller>("services/PrivacyDialogs.json")
            ->InstallBindings(project);
    }

    /// The dialog that the last presenter made, on top of the persistent scene.
    SceneObject& Dialog() { return *GetScene().Objects().back(); }
    // Counts the top-level objects of that name, so a dialog that has been destroyed no longer
    // counts.
    int Dialogs(std::string_view name) {
        return static_cast<int>(
            std::ranges::count_if(GetScene().Objects(), [&](const auto& top) { return top->Name() == name; }));
    }
    std::string AgeLabel() { return Dialog().FindChild("Card/AgeBubble/AgeValue")->Require<Text>().GetText(); }
    float Alpha() { return Dialog().Require<CanvasGroup>().Alpha(); }
    /// The player comes back to the game, as from a page of the consent.
    void ComeBack() {
        // The focus has to be lost before it can be regained, and it is the regaining to which the
        // dialog reacts.
        Get<Application>().SetFocused(false);
        Get<Application>().SetFocused(true);
    }

    FlakyConsents consents;
    CountingGdpr gdpr;
};

TEST_F(PrivacyDialog, EachPresenterMakesAHiddenDialogOverEverythingWhoseLabelShowsTheDefaultAge) {
    IAgeCheckPresenter& first = GetScene().GetContainer().Resolve<IAgeCheckPresenter>();
    IAgeCheckPresenter& second = GetScene().GetContainer().Resolve<IAgeCheckPresenter>();
    RunFrames();
    // Each resolve makes a presenter with a dialog of its own, so one that has been answered is
    // never handed out again.
    EXPECT_NE(&first, &second);
    EXPECT_EQ(Dialogs("AgeCheckDialog"), 2);
    EXPECT_EQ(Dialog().Require<Canvas>().SortingOrder(), 29000);
    EXPECT_TRUE(Dialog().Require<Canvas>().IsModal());
    // The dialog exists as soon as its presenter does, but it stays transparent and takes no input
    // until it is shown.
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(Dialog().Require<CanvasGroup>().IsInteractable());
    // The template's slider stands at the default already, so only the view's own call can have set the label.
    EXPECT_EQ(AgeLabel(), "16");
    EXPECT_EQ(Dialog().Require<Privacy::CustomAgeCheckDialogView>().Age(), 16);
}

TEST_F(PrivacyDialog, TheSliderPicksTheAgeWithHalvesGoingToTheEvenAgeAndTheTopAsAPlus) {
    // Resolving is enough to create the dialog; the slider and the label work without showing it.
    GetScene().GetContainer().Resolve<IAgeCheckPresenter>();
    Slider& slider = *Dialog().FindInChildren<Slider>();
    const auto& view = Dialog().Require<Privacy::CustomAgeCheckDialogView>();
    // The age is the value times 90, rounded with halves going to the even number: 0.25 gives 22.5
    // and so 22, 0.75 gives 67.5 and so 68. At 0.99 the result is 89.1 and so 89, still without
    // the plus, which belongs to 90 alone.
    const struct {
        float value;
        int age;
        std::string label;
    } cases[] = {{0, 0, "0"},      {0.25f, 22, "22"}, {0.75f, 68, "68"}, {0.5f, 45, "45"},
                 {0.3f, 27, "27"}, {0.99f, 89, "89"}, {1, 90, "90+"},    {0.0625f, 6, "6"}};
    for (const auto& [value, age, label] : cases) {
        slider.SetValue(value);
        EXPECT_EQ(view.Age(), age) << value;
        EXPECT_EQ(AgeLabel(), label) << value;
    }
}

TEST_F(PrivacyDialog, ContinuePressedTwiceGivesTheFirstAgeAndTheDialogGoesOnce) {
    Task<int> answer = GetScene().GetContainer().Resolve<IAgeCheckPresenter>().ShowWithResultAsync();
    RunFrames();
    EXPECT_EQ(Alpha(), 1);
    Dialog().FindInChildren<Slider>()->SetValue(0.5f);
    const auto& view = Dialog().Require<Privacy::CustomAgeCheckDialogView>();
    ASSERT_TRUE(view.ButtonContinueClicked());
    // The callback is called directly, twice without a frame between, as two quick presses would
    // do. The second must neither complete the answer again nor remove the dialog twice.
    view.ButtonContinueClicked()();
    view.ButtonContinueClicked()();
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result(), 45);
    // The answer is there at once, while the dialog is looked for after a frame has run.
    RunFrames();
    EXPECT_EQ(Dialogs("AgeCheckDialog"), 0);
    EXPECT_FALSE(Tap("AgeContinue"));
}

TEST_F(PrivacyDialog, TheGdprButtonsOpenThePagesLeaveTheDialogUpAndAcceptEndsIt) {
    Task<bool> answer = GetScene().GetContainer().Resolve<IGdprPresenter>().ShowWithResultAsync();
    RunFrames();
    ASSERT_TRUE(Tap("GdprOptions"));
    ASSERT_TRUE(Tap("GdprPrivacy"));
    EXPECT_EQ(gdpr.opened, (std::vector<std::string>{"options", "privacy"}));
    // Opening a page is not an answer: the task stays open until the player accepts or comes back
    // to changed consents.
    EXPECT_FALSE(answer.IsDone());
    ASSERT_TRUE(Tap("GdprAccept"));
    ASSERT_TRUE(answer.IsDone());
    EXPECT_TRUE(answer.Result());
    RunFrames();
    EXPECT_EQ(Dialogs("GdprDialog"), 0);
}

TEST_F(PrivacyDialog, ComingBackFetchesTheConsentsAndEndsTheDialogSoThatTheFlowLooksAgain) {
    Task<bool> answer = GetScene().GetContainer().Resolve<IGdprPresenter>().ShowWithResultAsync();
    Get<Application>().SetFocused(false);
    // Leaving the game fetches nothing; the fetch belongs to the return.
    EXPECT_EQ(consents.refreshes, 0);
    Get<Application>().SetFocused(true);
    ASSERT_TRUE(answer.IsDone());
    // False means that the dialog ended without being accepted, which is different from the true
    // of the accept button.
    EXPECT_FALSE(answer.Result());
    EXPECT_EQ(consents.refreshes, 1);
    RunFrames();
    EXPECT_EQ(Dialogs("GdprDialog"), 0);
}

// A failed fetch used to be asked again at once from its own callback, which without a session never returned.
TEST_F(PrivacyDialog, WithTheNetworkDownTheFetchIsAskedAgainEverySecondWhileAcceptStillWorks) {
    consents.networkUp = false;
    Task<bool> answer = GetScene().GetContainer().Resolve<IGdprPresenter>().ShowWithResultAsync();
    ComeBack();
    EXPECT_EQ(consents.refreshes, 1);
    // The first fetch has failed and its retry is waiting. Another return must not start a second
    // row of retries, or the count below would be higher.
    ComeBack(); // One fetch at a time.
    // One fetch was made at once and the retries follow after 1, 2 and 3 seconds, which makes 4.
    // The extra half second keeps the check away from the moment of a retry.
    RunSeconds(3.5);
    EXPECT_EQ(consents.refreshes, 4);
    EXPECT_FALSE(answer.IsDone());
    EXPECT_EQ(Alpha(), 1);

    ASSERT_TRUE(Tap("GdprAccept"));
    ASSERT_TRUE(answer.IsDone());
    EXPECT_TRUE(answer.Result());
    // With the network up, a leftover retry would succeed and be counted, so the unchanged number
    // proves that none is left.
    consents.networkUp = true;
    RunSeconds(3);
    EXPECT_EQ(consents.refreshes, 4) << "the retries end with the dialog";
}

TEST_F(PrivacyDialog, AFailingFetchKeepsTheDialogUpUntilTheNetworkIsBack) {
    consents.networkUp = false;
    Task<bool> answer = GetScene().GetContainer().Resolve<IGdprPresenter>().ShowWithResultAsync();
    ComeBack();
    RunSeconds(10);
    EXPECT_FALSE(answer.IsDone());
    consents.networkUp = true;
    // A little more than the second between retries, so at least one of them finds the network up
    // again.
    RunSeconds(1.1);
    ASSERT_TRUE(answer.IsDone());
    EXPECT_FALSE(answer.Result());
}

TEST_F(PrivacyDialog, AnInstallerIsRefusedForADialogWithoutItsViewAndOneWithoutADialogFailsWhenAskedForIt) {
    AssetLibrary& assets = Get<AssetLibrary>();
    try {
        // The file is a real dialog but lacks the age view, so the mistake is caught while the
        // installer is parsed, and the error names the field at fault.
        assets.Parse<Privacy::CustomDialogInstaller>(R"({"ageCheckDialog": "ui/privacy/GdprDialog.json"})");
        // Reached only if the parse did not throw.
        ADD_FAILURE() << "A GDPR dialog was taken for the age dialog.";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("ageCheckDialog"));
    }

    // A child container keeps these bindings apart from those that the fixture made in the
    // project's container.
    Container flows(&GetScene().GetContainer());
    assets.Parse<Privacy::CustomDialogInstaller>("{}")->InstallBindings(flows);
    // An installer without dialogs can be installed; the failure comes with the first request for
    // a presenter.
    EXPECT_THROW(flows.Resolve<IGdprPresenter>(), ArgumentError);
}

TEST_F(PrivacyDialog, ATouchOnTheTrackMovesTheAge) {
    Task<int> answer = GetScene().GetContainer().Resolve<IAgeCheckPresenter>().ShowWithResultAsync();
    RunFrames();
    // The tap lands in the middle of the track, so the value is 0.5 and the age 0.5 * 90 = 45,
    // which Continue then returns.
    ASSERT_TRUE(Tap("AgeSlider"));
    EXPECT_EQ(AgeLabel(), "45") << "The middle of the track.";
    ASSERT_TRUE(Tap("AgeContinue"));
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result(), 45);
}

} // namespace
} // namespace Quorvane::Testing
