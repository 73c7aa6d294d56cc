// The cross-promotion ads against the local backend: loading, states and sizes, a show, and the placement checks.
#include "Engine/UI/UiSystem.h"
#include "GameSupport/BackendTest.h"
#include "HalvexClient/CrossPromotion/Ads.h"
#include "HalvexClient/Session/Session.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

namespace Quorvane::Veltra::Halvex {
namespace {

using State = Ads::State;
using testing::ElementsAre;
using testing::HasSubstr;

// Both recorders belong to the fixture, so one `ElementsAre` checks the content, order and number
// of the events.
class CrossPromotion : public Testing::BackendTest {
protected:
    // The handlers capture the fixture, so the returned ads must not outlive the test body. A
    // state is recorded by its number: in the first test Ready is 3, Shown is 1 and Hidden is 0.
    std::unique_ptr<Ads> NewAds() {
        auto ads = std::make_unique<Ads>(LoggedInSession());
        ads->SetStateChangedHandler([this](const std::string& placement, State state) {
            states.push_back(placement + ":" + std::to_string(static_cast<int>(state)));
        });
        ads->SetSizeChangedHandler([this](const std::string& placement, std::int32_t width, std::int32_t height) {
            sizes.push_back(placement + ":" + std::to_string(width) + "x" + std::to_string(height));
        });
        return ads;
    }

    std::vector<std::string> states;
    std::vector<std::string> sizes;
};

TEST_F(CrossPromotion, APlacementLoadsByItselfAndShowsItsCampaignUntilClosed) {
    const auto ads = NewAds();
    ads->AddPlacementNormalized("Portfolio", 0, 0, 1, 1);
    ads->AddPlacementNormalized("Portfolio", 0, 0, 0.5f, 0.5f); // Keeps the first.
    EXPECT_TRUE(states.empty()) << "Nothing is heard inside the call.";
    ASSERT_TRUE(RunUntil([&] { return ads->GetState("Portfolio") == State::Ready; }));
    // The frames after Ready give a repeated event time to arrive, so the exact lists below would
    // catch it.
    RunFrames(2);
    EXPECT_THAT(states, ElementsAre("Portfolio:3"));
    const Vector2 screen = Get<UiSystem>().ScreenSize();
    // The whole screen is expected, because the first rectangle spans 0 to 1. Had the second call
    // won, both numbers would be halved.
    EXPECT_THAT(sizes, ElementsAre(fmt::format("Portfolio:{}x{}", screen.x, screen.y)));

    ASSERT_TRUE(ads->Show("Portfolio"));
    EXPECT_EQ(ads->GetState("Portfolio"), State::Shown);
    EXPECT_FALSE(ads->Show("Portfolio")) << "It is on screen already.";
    RunFrames(2);
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), testing::Contains("Coin Sorter"));
    ASSERT_TRUE(Testing::Tap("Close"));
    RunFrames(2);
    EXPECT_THAT(states, ElementsAre("Portfolio:3", "Portfolio:1", "Portfolio:0"));
    EXPECT_EQ(ads->GetState("Portfolio"), State::Hidden);
    EXPECT_TRUE(ads->Show("Portfolio")) << "Closed, it can be shown again.";
}

TEST_F(CrossPromotion, AFailedPlacementLoadsAgainWhenAskedAndUnknownPlacementsAreRefused) {
    const auto ads = NewAds();
    // The fault is good for one request, so the next load can succeed.
    backend.AddFault("placements", {.status = 500, .times = 1});
    ads->AddPlacementNormalized("Portfolio", 0, 0, 1, 1);
    ASSERT_TRUE(RunUntil([&] { return ads->GetState("Portfolio") == State::Failed; }));
    EXPECT_FALSE(ads->Show("Portfolio"));
    // No second `AddPlacementNormalized` is made: the placement gets from Failed to Ready after
    // the refused `Show`.
    ASSERT_TRUE(RunUntil([&] { return ads->GetState("Portfolio") == State::Ready; }));

    try {
        ads->Show("Elsewhere");
        // Reached only if `Show` did not throw. The try block is there because the message has to
        // name the placement.
        ADD_FAILURE();
    } catch (const ArgumentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Elsewhere is not a valid placement identifier"));
    }
    EXPECT_THROW(ads->GetState("Elsewhere"), ArgumentError);
    EXPECT_THROW(ads->AddPlacementNormalized("", 0, 0, 1, 1), ArgumentError);
    EXPECT_THROW(Ads(nullptr), ArgumentError);
    // Disposal comes last, since from here on "Portfolio" is refused although it was Ready.
    ads->Dispose();
    EXPECT_THROW(ads->Show("Portfolio"), DisposedError);
}

} // namespace
} // namespace Quorvane::Veltra::Halvex
