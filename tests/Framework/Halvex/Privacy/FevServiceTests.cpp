// The age check over the game's own dialog, with consents that the test sets and a presenter that it answers for.
#include "Engine/Injection/Container.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Halvex/Privacy/Common/IDialogPresenter.h"
#include "Framework/Halvex/Privacy/FEV/CustomFevDialogAdapter.h"
#include "Framework/Halvex/Privacy/FEV/FevService.h"
#include "HalvexClient/Consents/ConsentsRecords.h"
#include "Support/EngineTest.h"

namespace Quorvane::Framework {
namespace {

// Every task here is already complete when it is returned, so a start that takes time is waiting
// for the presenter and not for the consents. The ages are kept in the order they were sent, which
// lets a test tell one sending from two.
class AgeConsents final : public IConsentsService {
public:
    Task<> StartAsync() override { return CompletedTask(); }
    Task<> RefreshAsync() override { return CompletedTask(); }
    void Refresh(std::function<void()>, std::function<void()>) override {}
    bool IsFeatureEligible(Veltra::Halvex::ConsentsFev) override { return false; }
    bool IsAgeCheckRequired() override { return ageCheckRequired; }
    std::optional<Veltra::Halvex::ConsentsConsent> GetConsent(const std::string&) override { return std::nullopt; }
    Task<> UpdateAnswerAsync(std::string, Veltra::Halvex::ConsentsAnswer) override { return CompletedTask(); }
    Task<> SetPlayerAgeAsync(int age) override {
        ages.push_back(age);
        return CompletedTask();
    }
    void Dispose() override {}

    bool ageCheckRequired = false;
    std::vector<int> ages;
};

// Lives in the fixture and not in the presenter, because the container makes the presenter and the
// test has no handle on it. The one completion source is shared, so a second presenter would get
// the same answer as the first.
struct AgeAnswers {
    int presenters = 0;
    CompletionSource<int> age;
};

class AnsweredAgePresenter final : public IAgeCheckPresenter {
public:
    // Counts on construction, so a presenter that is resolved but not yet shown is counted too.
    explicit AnsweredAgePresenter(AgeAnswers& answers) : _answers(answers) { ++answers.presenters; }
    Task<int> ShowWithResultAsync() override { return _answers.age.Wait(); }

private:
    AgeAnswers& _answers;
};

class AgeCheck : public Testing::EngineTest {
protected:
    AgeCheck() {
        container.BindInstance<IConsentsService>(consents);
        container.Bind<CustomFevDialogAdapterFactory, DialogAdapterFactoryBase<IAsyncFevDialogAdapter>>();
        container.Bind<FevService, IFevService>();
    }

    // Kept out of the constructor so that a test can run with no presenter bound. The binding is
    // transient, so each resolve makes a presenter and raises the count.
    void BindPresenter() {
        container.BindInstance(answers);
        container.Bind<AnsweredAgePresenter, IAgeCheckPresenter>().Transient();
    }

    AgeConsents consents;
    AgeAnswers answers;
    // Declared after the consents and the answers, so it is destroyed before them and the objects
    // it made don't outlive what they refer to.
    Container container{&GetScene().GetContainer()};
};

TEST_F(AgeCheck, WhenNoCheckIsNeededNoDialogIsShownAndNoAgeSentEvenWithoutAPresenter) {
    // Resolving the service and its adapter factory must not need a presenter, or this start would
    // throw.
    Finish(container.Resolve<IFevService>().StartAsync(), 1);
    EXPECT_TRUE(consents.ages.empty());
}

TEST_F(AgeCheck, WhenACheckIsNeededTheChosenAgeIsSentOnce) {
    consents.ageCheckRequired = true;
    BindPresenter();
    Task<> start = container.Resolve<IFevService>().StartAsync();
    RunSeconds(40); // The dialog waits for the player without a limit.
    EXPECT_FALSE(start.IsDone());
    EXPECT_EQ(answers.presenters, 1);
    answers.age.TrySetResult(27);
    Finish(std::move(start), 1);
    EXPECT_EQ(consents.ages, std::vector<int>{27});
}

TEST_F(AgeCheck, WithoutAPresenterANeededCheckFailsAndSendsNothing) {
    consents.ageCheckRequired = true;
    // The resolve and the start both stand inside the check, so the error counts whether it leaves
    // the call itself or the task.
    EXPECT_THROW(Finish(container.Resolve<IFevService>().StartAsync(), 1), InvalidOperationError);
    EXPECT_TRUE(consents.ages.empty());
}

} // namespace
} // namespace Quorvane::Framework
