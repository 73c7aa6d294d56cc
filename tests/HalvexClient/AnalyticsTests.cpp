// The library's event log, against the local backend.
#include "Framework/Halvex/Session/SessionExtensions.h"
#include "GameSupport/BackendTest.h"
#include "HalvexClient/Analytics/Analytics.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

using testing::ElementsAre;

constexpr double Minutes = 600;

class EventLog : public Testing::BackendTest {
protected:
    /// Registers a player at the first call, and restores that player afterwards.
    std::shared_ptr<Session> LoggedIn() {
        // Asks with the same server and client credentials that the local backend gives. The
        // answer is false before a player is registered in the data folder and true after an
        // engine restart, so events kept from before the restart belong to the same player.
        return LoggedInSession(Session::HasRestorableSession(
            {.serverUrl = backend.Url(), .clientId = backend.ClientId(), .clientSecret = backend.ClientSecret()}));
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const LocalBackend::AnalyticsEvent& event : backend.AnalyticsEvents())
            names.push_back(event.name);
        return names;
    }

    // True once at least this many events have come. More may follow, so a test that rules out
    // duplicates runs on and looks again.
    [[nodiscard]] bool RunUntilArrived(std::size_t count) {
        return RunUntil([&] { return backend.AnalyticsEvents().size() >= count; }, Minutes);
    }
};

// The static log has no object of its own. It is silent before the first Analytics exists, then
// uses the newest one. Once that one is disposed it goes silent again and does not fall back on
// the older object, though first is still alive.
TEST_F(EventLog, ABurstGoesInOneRequestAndTheStaticLogUsesTheLastObjectWhileItLives) {
    const auto session = LoggedIn();
    Analytics::LogStatic("before any", Json::object());
    Analytics first(session);
    Analytics second(session);
    first.Log("first", {{"x", 1}});
    second.LogPostInstallEvent("install");
    Analytics::LogStatic("static", Json::array());
    ASSERT_TRUE(RunUntilArrived(3));
    EXPECT_EQ(backend.Received("/analytics/1/apps/tuppence/events").size(), 1u);
    EXPECT_THAT(Names(), ElementsAre("first", "attribution_info", "static"));
    const auto events = backend.AnalyticsEvents();
    EXPECT_EQ(ParseJson(events[0].parameters), Json({{"x", 1}}));
    // A post-install event travels under a fixed name, with its own name as a parameter.
    EXPECT_EQ(ParseJson(events[1].parameters), Json({{"event", "install"}}));
    // Parameters that are not an object, here an array, arrive as an empty object.
    EXPECT_EQ(events[2].parameters, "{}");
    EXPECT_EQ(events[0].playerId, session->GetAccountId());

    second.Dispose();
    EXPECT_THROW(second.Log("late", {}), DisposedError);
    Analytics::LogStatic("nobody", Json::object());
    // Time for a stray event to arrive; without it the count below would hold too early.
    RunSeconds(10);
    EXPECT_EQ(backend.AnalyticsEvents().size(), 3u);
}

TEST_F(EventLog, EventsThatFindTheBackendDownArriveOnceAfterARestart) {
    {
        const auto session = LoggedIn();
        Analytics analytics(session);
        // Two sends are refused, so the events have to be kept and tried again before the backend
        // goes away altogether.
        backend.AddFault("events", {.status = 503, .times = 2});
        analytics.Log("kept", {});
        analytics.Log("too", {});
        ASSERT_TRUE(RunUntil([&] { return backend.Received("events").size() == 2; }, Minutes));
        backend.TakeDown();
        RunSeconds(60);
    }
    StartEngine();
    backend.BringUp();
    const auto session = LoggedIn();
    // Logs nothing itself: creating it is enough to send what the last run left behind.
    const Analytics analytics(session);
    ASSERT_TRUE(RunUntilArrived(2));
    // A second delivery would show up in this time.
    RunSeconds(60);
    EXPECT_THAT(Names(), ElementsAre("kept", "too"));
}

TEST_F(EventLog, ThePendingEventsStayWithinTheirBoundAndTheNewestAreKept) {
    const auto session = LoggedIn();
    Analytics analytics(session);
    // With 3000 events the fillers alone come to 600,000 characters, more than the log keeps
    // pending.
    const std::string filler(200, 'f');
    for (int i = 0; i < 3000; ++i)
        analytics.Log(std::to_string(i), {{"filler", filler}});
    ASSERT_TRUE(RunUntil([&] { return !Names().empty() && Names().back() == "2999"; }, Minutes));
    const std::vector<std::string> names = Names();
    EXPECT_GT(names.size(), 500u);
    EXPECT_LT(names.size(), 3000u);
    // The names count up, so if 1200 arrive the first must be 1800. A gap would leave fewer names
    // than the front suggests.
    EXPECT_EQ(names.front(), std::to_string(3000 - names.size())) << "They are the newest, and none is missing.";
}

TEST_F(EventLog, AnEventLargerThanTheWholeBoundIsRefusedAndTheBacklogStays) {
    const auto session = LoggedIn();
    Analytics analytics(session);
    backend.TakeDown();
    analytics.Log("level_start", {});
    analytics.Log("level_end", {});
    // This one event exceeds the bound by itself. Making room for it would throw out the whole
    // backlog and still not fit it.
    analytics.Log("deep_link_activate", {{"url", std::string(300'000, 'u')}});
    analytics.Log("after", {});
    EXPECT_TRUE(WasLogged("deep_link_activate"));
    RunSeconds(30);
    backend.BringUp();
    ASSERT_TRUE(RunUntil([&] { return !Names().empty() && Names().back() == "after"; }, Minutes));
    EXPECT_THAT(Names(), ElementsAre("level_start", "level_end", "after"));
}

} // namespace
} // namespace Quorvane::Veltra::Halvex
