// The deep-link service: the launch link and those handed over while the game runs, their query parameters, what is
// kept and reported, and a restart of the framework after which each link is heard once.
#include "Engine/Application/Application.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Support/DeepLinkService.h"
#include "GameSupport/FakeAnalyticsProvider.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// All three levels are recorded alike, so the tests check the text and the order of the lines but
// not their severity.
class RecordingDebugAdapter final : public IDebugAdapter {
public:
    void Log(std::string_view tag, std::string_view message) override { lines.push_back(Line(tag, message)); }
    void LogWarning(std::string_view tag, std::string_view message) override { lines.push_back(Line(tag, message)); }
    void LogError(std::string_view tag, std::string_view message) override { lines.push_back(Line(tag, message)); }

    std::vector<std::string> lines;

private:
    // Joins the two as "DeepLink: Initialize", the form in which the tests expect the lines.
    static std::string Line(std::string_view tag, std::string_view message) {
        return std::string(tag) + ": " + std::string(message);
    }
};

class DeepLink : public Testing::EngineTest {
protected:
    /// A new engine, opened with the link.
    void Launch(std::string url) {
        RuntimeOptions options = DefaultOptions();
        options.launchUrl = std::move(url);
        // The service was built on the Application of the engine that Restart replaces, so it goes
        // first, and Load builds another on the new one.
        service.reset();
        Restart(options);
        Load();
    }

    void Load() {
        // After a mere Dispose the same object is loaded again with its action still set. The
        // restart tests depend on this: a second subscription to the links would show up as a link
        // heard twice.
        if (!service) {
            service = std::make_unique<DeepLinkService>(debug, analytics, Get<Application>());
            // Set before the load, because the launch link is handed out during it.
            service->DeepLinkAction = [this](const DeepLinkData& data) { heard.push_back(data.uri.text); };
        }
        // Loading ends at once, without a frame being run.
        EXPECT_TRUE(service->LoadInitAsync().IsDone());
        EXPECT_TRUE(service->IsReady());
    }

    // Gives the first parameter of each event, which holds the link. An event without parameters
    // makes `at` throw. The name is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::vector<std::string> Reported() const {
        std::vector<std::string> urls;
        for (const auto& event : analytics.events) {
            EXPECT_EQ(event.name, "deep_link_activate");
            urls.push_back(Testing::FakeAnalyticsProvider::ValueText(event.parameters.at(0).second));
        }
        return urls;
    }

    // The adapter and the provider are declared before the service that is built on them, so they
    // are destroyed after it.
    RecordingDebugAdapter debug;
    Testing::FakeAnalyticsProvider analytics;
    std::unique_ptr<DeepLinkService> service;
    std::vector<std::string> heard;
};

TEST_F(DeepLink, ALaunchWithoutALinkLeavesNoneAndReportsNothing) {
    Load();
    EXPECT_EQ(service->ActiveDeepLinkURL(), "[none]");
    EXPECT_FALSE(service->ActiveDeepLinkData());
    EXPECT_THAT(analytics.events, IsEmpty());
    EXPECT_THAT(debug.lines, ElementsAre("DeepLink: Initialize"));
}

TEST_F(DeepLink, TheLaunchLinksQueryGivesEachNameOnceWithItsFirstDecodedValue) {
    Launch("  tuppence://Open/Level?a=1&A=2&b=x%20y&c&d=1=2&e=&f=a+b  ");
    ASSERT_TRUE(service->ActiveDeepLinkData());
    // A is dropped as a repeat of a, since names are compared without regard to case. c has no
    // equals sign and d has two, so both are left out. e keeps its empty value, %20 is decoded,
    // and the plus sign stays a plus.
    EXPECT_THAT(service->ActiveDeepLinkData()->params,
                ElementsAre(Pair("a", "1"), Pair("b", "x y"), Pair("e", ""), Pair("f", "a+b")));
    // The kept link is trimmed and its host is in lower case, while the path keeps its capital and
    // the query its escapes.
    EXPECT_EQ(service->ActiveDeepLinkURL(), "tuppence://open/Level?a=1&A=2&b=x%20y&c&d=1=2&e=&f=a+b");
    EXPECT_THAT(heard, ElementsAre(service->ActiveDeepLinkURL()));
    EXPECT_THAT(Reported(), ElementsAre("  tuppence://Open/Level?a=1&A=2&b=x%20y&c&d=1=2&e=&f=a+b  "))
        << "Analytics get the link as it came.";
    EXPECT_THAT(debug.lines,
                testing::Contains("DeepLink: Success:   tuppence://Open/Level?a=1&A=2&b=x%20y&c&d=1=2&e=&f=a+b  "));
}

TEST_F(DeepLink, ADoubleQuestionMarkStillGivesTheFirstParameter) {
    Launch("tuppence://open??level=3&mode=hard");
    ASSERT_TRUE(service->ActiveDeepLinkData());
    // The second question mark does not become part of the first name, which would then be
    // "?level".
    EXPECT_THAT(service->ActiveDeepLinkData()->params, ElementsAre(Pair("level", "3"), Pair("mode", "hard")));
}

TEST_F(DeepLink, ALinkThatIsNoAbsoluteUrlChangesNothing) {
    Launch("tuppence://open?level=1");
    // The launch link has been heard and reported by now; clearing both lists leaves only what the
    // second link causes.
    heard.clear();
    analytics.events.clear();
    // This text has no scheme, so it is no absolute URL. The link from the launch stays the active
    // one.
    Get<Application>().ActivateDeepLink("level=2");
    EXPECT_EQ(service->ActiveDeepLinkURL(), "tuppence://open?level=1");
    EXPECT_THAT(service->ActiveDeepLinkData()->params, ElementsAre(Pair("level", "1")));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(analytics.events, IsEmpty());
    // The debug lines were not cleared and still hold those of the launch, hence the superset.
    EXPECT_THAT(debug.lines,
                testing::IsSupersetOf({"DeepLink: Failed to parse url: level=2", "DeepLink: Fail: level=2"}));
}

TEST_F(DeepLink, AfterARestartEachLinkIsHeardOnce) {
    Launch("tuppence://open?level=1");
    Get<Application>().ActivateDeepLink("tuppence://open?level=2");
    service->Dispose();
    EXPECT_FALSE(service->IsReady());
    // The second load must not hand out the launch link or level 2 again, though both came before
    // it.
    Load();
    Get<Application>().ActivateDeepLink("tuppence://open?level=3");
    EXPECT_THAT(heard, ElementsAre("tuppence://open?level=1", "tuppence://open?level=2", "tuppence://open?level=3"));
    EXPECT_THAT(Reported(),
                ElementsAre("tuppence://open?level=1", "tuppence://open?level=2", "tuppence://open?level=3"));
}

TEST_F(DeepLink, ALinkThatCameWhileTheFrameworkRestartedIsTakenAtTheNextLoad) {
    Load();
    service->Dispose();
    Get<Application>().ActivateDeepLink("tuppence://open?level=4");
    // A disposed service hears nothing, but the link is not lost: the next load finds it as it
    // would a launch link.
    EXPECT_THAT(heard, IsEmpty());
    Load();
    EXPECT_THAT(heard, ElementsAre("tuppence://open?level=4"));
}

} // namespace
} // namespace Quorvane::Framework
