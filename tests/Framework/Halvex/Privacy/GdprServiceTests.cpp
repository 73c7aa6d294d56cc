// The GDPR flow over the game's own dialog, with consents that the test sets and a presenter that it answers for.
#include "Engine/Application/Application.h"
#include "Engine/Injection/Container.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Halvex/Privacy/Common/IDialogPresenter.h"
#include "Framework/Halvex/Privacy/GDPR/CustomGdprDialogAdapter.h"
#include "Framework/Halvex/Privacy/GDPR/GdprService.h"
#include "HalvexClient/Consents/ConsentsRecords.h"
#include "Support/EngineTest.h"

#include <deque>

namespace Quorvane::Framework {
namespace {

using Veltra::Halvex::ConsentsAnswer;
using Veltra::Halvex::ConsentsConsent;

// Sending an answer is recorded but leaves the consent as it was. After an acceptance the flow
// must therefore end by itself, as a second look at the consent would still find no answer.
class AdsConsents final : public IConsentsService {
public:
    Task<> StartAsync() override { return CompletedTask(); }
    Task<> RefreshAsync() override { return CompletedTask(); }
    void Refresh(std::function<void()>, std::function<void()>) override {}
    bool IsFeatureEligible(Veltra::Halvex::ConsentsFev) override { return false; }
    bool IsAgeCheckRequired() override { return false; }
    std::optional<ConsentsConsent> GetConsent(const std::string& consentId) override {
        // A consent under another id counts as missing, so a service that asked for the wrong id
        // would show no dialog.
        return consent && consent->id == consentId ? consent : std::nullopt;
    }
    Task<> UpdateAnswerAsync(std::string consentId, ConsentsAnswer answer) override {
        // Gives the id and the answer's name with a space between, such as
        // "personalised-ads-and-ua Yes".
        answers.push_back(consentId + " " + EnumName(answer));
        return CompletedTask();
    }
    Task<> SetPlayerAgeAsync(int) override { return CompletedTask(); }
    void Dispose() override {}

    std::optional<ConsentsConsent> consent;
    std::vector<std::string> answers;
};

/// One answer for every dialog, in turn; a dialog without one waits.
struct DialogAnswers {
    // Raised by each presenter's constructor, while an entry in the queue is added when a dialog
    // is shown.
    int presenters = 0;
    std::deque<CompletionSource<bool>> pending;
};

class AnsweredGdprPresenter final : public IGdprPresenter {
public:
    explicit AnsweredGdprPresenter(DialogAnswers& answers) : _answers(answers) { ++answers.presenters; }
    // Each showing adds its own source, so an answer reaches one dialog and a later dialog starts
    // out unanswered.
    Task<bool> ShowWithResultAsync() override { return _answers.pending.emplace_back().Wait(); }

private:
    DialogAnswers& _answers;
};

class GdprFlow : public Testing::EngineTest {
protected:
    GdprFlow() {
        container.BindInstance<IConsentsService>(consents);
        container.BindInstance(answers);
        container.Bind<AnsweredGdprPresenter, IGdprPresenter>().Transient();
        container.Bind<CustomGdprDialogAdapterFactory, DialogAdapterFactoryBase<IAsyncGdprDialogAdapter>>();
        container.Bind<GdprService, IGdprService>();
        // No answer is set, so the consent starts in the state for which the flow shows its
        // dialog. The tests change this object after it is bound, and the service sees the change
        // because it works on the same object.
        consents.consent = ConsentsConsent{.id = GdprService::ConsentId, .version = "3"};
    }

    IGdprService& Service() { return container.Resolve<IGdprService>(); }

    /// Answers the dialog that is showing.
    void Answer(bool accepted) {
        // A failed assertion returns from this helper alone, and the test body goes on.
        ASSERT_FALSE(answers.pending.empty());
        // The copy shares its state with the queued source, so it can still complete the dialog's
        // task after the entry is gone. The entry is removed before the result is set because the
        // result may resume the flow, which can queue the next dialog.
        const CompletionSource<bool> dialog = answers.pending.front();
        answers.pending.pop_front();
        dialog.TrySetResult(accepted);
    }

    AdsConsents consents;
    DialogAnswers answers;
    Container container{&GetScene().GetContainer()};
};

TEST_F(GdprFlow, AConsentThatIsAnsweredOrMissingShowsNoDialog) {
    // Obsolete counts as an answer here, just as No and Yes do. The three starts run on one
    // container, so each start has to read the consent again.
    for (const ConsentsAnswer answer : {ConsentsAnswer::No, ConsentsAnswer::Obsolete, ConsentsAnswer::Yes}) {
        consents.consent->answer = answer;
        Finish(Service().StartAsync(), 1);
    }
    consents.consent.reset();
    Finish(Service().StartAsync(), 1);
    EXPECT_EQ(answers.presenters, 0);
    EXPECT_TRUE(consents.answers.empty());
}

TEST_F(GdprFlow, AcceptingSendsYesOnce) {
    Task<> start = Service().StartAsync();
    // The dialog has no time limit: forty seconds without an answer leave the flow waiting.
    RunSeconds(40);
    EXPECT_FALSE(start.IsDone());
    Answer(true);
    Finish(std::move(start), 1);
    EXPECT_EQ(consents.answers, std::vector<std::string>{"personalised-ads-and-ua Yes"});
    EXPECT_EQ(answers.presenters, 1);
}

TEST_F(GdprFlow, ADialogClosedWithoutAcceptanceComesBackUntilTheConsentHasAnAnswer) {
    Task<> start = Service().StartAsync();
    // No frame has run since the start, so the first dialog must already be up when StartAsync
    // returns.
    Answer(false); // Still unanswered: a new dialog.
    RunFrames(1);
    EXPECT_EQ(answers.presenters, 2);
    // Set before the dialog closes, because the flow looks at the consent again when it gets the
    // false. It finds No, shows no third dialog and sends nothing itself.
    consents.consent->answer = ConsentsAnswer::No; // Answered on the options page.
    Answer(false);
    Finish(std::move(start), 1);
    EXPECT_EQ(answers.presenters, 2);
    EXPECT_TRUE(consents.answers.empty());
}

TEST_F(GdprFlow, TheRedirectsOpenTheConsentsSectionsAndNothingWithoutOne) {
    std::vector<std::string> opened;
    const Subscription opening =
        Get<Application>().UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    // Neither id is the one the options redirect looks for, so that call opens nothing. Of the
    // three redirects below, the first opens the privacy address and the last finds no consent at
    // all.
    consents.consent->sections = {{.id = "button-privacy", .url = "https://example.com/privacy"},
                                  {.id = "button-tos", .url = "https://example.com/tos"}};
    Service().RedirectToPrivacy();
    Service().RedirectToOptions();
    consents.consent.reset();
    Service().RedirectToPrivacy();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
}

} // namespace
} // namespace Quorvane::Framework
