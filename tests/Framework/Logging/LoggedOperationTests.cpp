#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Framework/Common/ExponentialBackoffHandler.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Common/TaskExtensions.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class LoggedOperationTest : public Testing::EngineTest {
protected:
    LoggedOperationTest() {
        OrbinLog::SetOnLog([this](std::string_view, std::string_view message) { _lines.emplace_back(message); });
    }

    /// Fails so often, and notes the whole seconds before each attempt.
    std::function<void()> Failing(int failures) {
        return [this, failures, last = Get<Time>().Now()]() mutable {
            const double now = Get<Time>().Now();
            _waits.push_back(static_cast<int>(std::lround(now - std::exchange(last, now))));
            if (failures-- > 0)
                throw Error("no");
        };
    }

    std::vector<std::string> _lines;
    std::vector<int> _waits;
};

TEST_F(LoggedOperationTest, OnceTheAdapterIsBuiltOnlyTheHookHears) {
    OrbinLog::LogWarning("Tag", "one");
    OrbinLog::LogError("Tag", "two");
    DebugAdapter(OrbinLogLevel::ALL).LogError("Tag", "three");
    EXPECT_THAT(Logged(), ElementsAre("[Orbin/Tag]: two"));
    EXPECT_THAT(_lines, ElementsAre("one", "two", "three"));
}

TEST_F(LoggedOperationTest, BackoffRepeatsItsLastDelayAndStartsOverAfterASuccess) {
    ExponentialBackoffHandler handler;
    Finish(handler.ExecuteWithBackoff(Failing(7), "Job"), 300);
    Finish(handler.ExecuteWithBackoff(Failing(0), "Job"));
    EXPECT_THAT(_waits, ElementsAre(1, 2, 5, 10, 25, 45, 60, 60, 1));
    EXPECT_THAT(_lines, Contains("[Job] Will retry after 2s."));
}

TEST_F(LoggedOperationTest, BackoffGivesUpWithTheLastFailureAsItsCause) {
    ExponentialBackoffHandler handler({.maxAttempts = 3});
    try {
        Finish(handler.ExecuteWithBackoff(Failing(9), "Job"));
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Exceeded maximum retry attempts for Job.");
        EXPECT_EQ(MessageOf(error.Cause()), "no");
    }
    EXPECT_EQ(_lines.back(), "[Job] Exceeded maximum retry attempts (3).");
    Finish(handler.ExecuteWithBackoff(Failing(0)));
    EXPECT_THAT(_waits, ElementsAre(1, 2, 5, 1));
}

TEST_F(LoggedOperationTest, ACancelledAttemptIsNotRetriedOrCounted) {
    ExponentialBackoffHandler handler;
    const CancellationSource source;
    Task<> task = handler.ExecuteWithBackoff([&]() -> Task<> { return Delay(9, source.Token()); }, "Job");
    RunSeconds(2);
    source.Cancel();
    EXPECT_THROW(task.Result(), CancelledError);
    EXPECT_THROW(handler.ExecuteWithBackoff(Failing(0), "Other", source.Token()).Result(), CancelledError);
    EXPECT_EQ(_lines.back(), "[Job] Attempt #1 canceled.");
    Finish(handler.ExecuteWithBackoff(Failing(0)));
    EXPECT_THAT(_waits, ElementsAre(1));
}

TEST_F(LoggedOperationTest, ATimedTaskKeepsItsResult) {
    EXPECT_EQ(TaskExtensions::DebugTimer(CompletedTask(4), "Tag").Result(), 4);
    Finish(TaskExtensions::DebugTimer<void>(Delay(0.11), "Tag", "Wait"));
    EXPECT_THAT(_lines, ElementsAre("Operation took 0 ms", "Wait took 116 ms"));
}

TEST_F(LoggedOperationTest, PurchaseFlagsTellOfChangesOnly) {
    using namespace OrbinFrameworkData;
    const Subscription tracking = OnTrackEvent().Subscribe([&](std::string_view name) { _lines.emplace_back(name); });
    const Subscription premium = OnPremiumEnabled().Subscribe([&] { _lines.emplace_back("enabled"); });
    for (const bool value : {false, true, true, false, true, false})
        SetIsVip(value);
    for (const bool value : {false, true, true})
        SetIsPremium(value);
    EXPECT_THAT(_lines, ElementsAre("User is now VIP!", "sub_CancelPurchase", "sub_ReactivatePurchase",
                                    "User is now VIP!", "sub_CancelPurchase", "User is now PREMIUM!", "enabled"));
    EXPECT_TRUE(IsNewUser());
    Save();
    EXPECT_FALSE(IsNewUser());
}

} // namespace
} // namespace Quorvane::Framework
