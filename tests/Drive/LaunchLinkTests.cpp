// The link that the game is launched with, from the launcher's options through start-up to the deep-link service
// and analytics.
#include "Drive/Driver.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/SceneManager.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IDeepLinkProvider.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Testing {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The lines of the desktop analytics files that hold the text.
std::vector<std::string> AnalyticsLines(const std::filesystem::path& dataFolder, std::string_view text) {
    // Each match is the whole line, added once however often the text occurs in it. The iterator
    // throws if the analytics folder is missing, and its order is unspecified, so callers can't
    // rely on which file's lines come first.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "analytics")) {
        std::istringstream lines(ReadFile(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        }
    }
    return found;
}

TEST(LaunchLink, ReachesTheDeepLinkServiceAndAnalytics) {
    TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    {
        // The driver lives in this inner scope so that it has been destroyed, and has finished
        // with its files, before the analytics folder is read below.
        Driver driver(
            DriverOptions{.launch = {.dataFolder = data, .launchUrl = "tuppence://play?level=7&from=mail"}, .seed = 1});
        ASSERT_EQ(nlohmann::json::parse(driver.Execute("start"))["ok"], true);
        const Framework::IDeepLinkProvider* deepLink = driver.Engine()
                                                           .Scenes()
                                                           .Persistent()
                                                           .GetContainer()
                                                           .Resolve<Framework::IOrbinFrameworkGateway>()
                                                           .Services()
                                                           .deepLink;
        // Null ends the test here, because the lines below dereference the pointer. The optional
        // link data is asserted in the same way before its parameters are read.
        ASSERT_NE(deepLink, nullptr);
        EXPECT_TRUE(deepLink->IsReady());
        EXPECT_EQ(deepLink->ActiveDeepLinkURL(), "tuppence://play?level=7&from=mail");
        ASSERT_TRUE(deepLink->ActiveDeepLinkData());
        // ElementsAre compares in order, so the parameters must keep the order of the query, level
        // before from, and the 7 stays text.
        EXPECT_THAT(deepLink->ActiveDeepLinkData()->params, ElementsAre(Pair("level", "7"), Pair("from", "mail")));
        EXPECT_TRUE(driver.Succeeded());
    }
    const std::vector<std::string> reported = AnalyticsLines(data, "deep_link_activate");
    // Without this check an empty result would let the loop below pass without comparing anything.
    ASSERT_FALSE(reported.empty());
    for (const std::string& line : reported)
        EXPECT_THAT(line, testing::HasSubstr("tuppence://play?level=7&from=mail"));
}

} // namespace
} // namespace Quorvane::Testing
