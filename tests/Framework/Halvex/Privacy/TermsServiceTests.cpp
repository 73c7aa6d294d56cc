// The terms of service: asked until accepted, answered once by the service, and not asked again once accepted.
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "Framework/Halvex/Privacy/PrivacyTest.h"
#include "HalvexClient/Consents/ConsentsRecords.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using testing::Each;
using testing::SizeIs;

class Terms : public PrivacyTest {
protected:
    ITermsService& Service() { return BackendTest::Service<ITermsService>(); }
    std::size_t Fetches() const { return Requests("GET", "player/consents"); }
    std::size_t Answers() const { return Requests("PUT", "player/consents/tos"); }
};

TEST_F(Terms, TheLinkTwiceThenAcceptanceMakeThreeDialogsAndOneAnswerOfTheService) {
    LogIn();
    Service().RedirectToTermsOfService();
    EXPECT_TRUE(opened.empty()) << "Nothing has been fetched.";
    Finish(Consents().StartAsync());
    const std::string terms = ConsentExtensions::GetSectionUrl(Consents().GetConsent("tos"), "button-tos");
    ASSERT_FALSE(terms.empty());

    Task<> flow = Service().StartAsync();
    for (const char* button : {"DialogCancel", "DialogCancel", "DialogConfirm"})
        ASSERT_TRUE(Answer(button)) << button;
    Finish(std::move(flow));
    EXPECT_EQ(Fetches(), 4u) << "The service's, and one for each dialog.";
    EXPECT_EQ(Answers(), 2u) << "The last dialog's own, and the service's.";
    EXPECT_THAT(opened, testing::ElementsAre(terms, terms));

    const std::size_t asked = backend.Received().size();
    EXPECT_TRUE(Service().StartAsync().IsDone());
    EXPECT_EQ(backend.Received().size(), asked);
    Service().RedirectToTermsOfService();
    EXPECT_THAT(opened, SizeIs(3));
    EXPECT_THAT(opened, Each(terms));

    // The next run of the app finds them accepted: the dialog reads the consents and shows nothing.
    Launch();
    LogIn();
    Finish(Service().StartAsync());
    EXPECT_FALSE(ShowsDialog());
    EXPECT_EQ(Fetches(), 5u);
    EXPECT_EQ(Answers(), 2u);
}

TEST_F(Terms, ASectionThatIsMissingHasNoAddress) {
    LogIn();
    Finish(Consents().StartAsync());
    EXPECT_EQ(ConsentExtensions::GetSectionUrl(Consents().GetConsent("tos"), "button-options"), "");
    EXPECT_EQ(ConsentExtensions::GetSectionUrl(Consents().GetConsent("nothing"), "button-tos"), "");
}

} // namespace
} // namespace Quorvane::Framework
