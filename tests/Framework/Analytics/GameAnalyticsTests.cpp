// One level of the shipped game, as the three desktop analytics SDKs record it.
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Serialization/Json.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Game/Game.h"
#include "GameSupport/BackendTest.h"
#include "Platform/Analytics/DesktopAnalyticsSdks.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvane::Testing {
namespace {

/// The SDK's lines as compact JSON, without those of the start-up's steps and of the banner's impressions, which come
/// at the pace of its loads. A level's duration, which is the test's own timing, reads "D" once it is checked to be
/// the JSON text of the second that was played.
std::vector<std::string> LevelLines(const std::filesystem::path& dataFolder, std::string_view sdk) {
    // Without a file the result is an empty list, which then fails the comparison with the
    // expected lines.
    std::ifstream file(Platform::AnalyticsLogPath(dataFolder, sdk));
    std::vector<std::string> lines;
    for (std::string text; std::getline(file, text);) {
        Json line = ParseJson(text);
        // Not each line has a name: "settings" and "initialize" have none and yield the empty
        // text, which matches none of the endings below.
        const std::string name = line.value("name", "");
        // Endings are compared and not whole names, so "start_loading_step" and "end_loading_step"
        // both fall out, whatever stands in front.
        if (name.ends_with("_loading_step") || name.ends_with("_loading_event") || name.ends_with("ad_impression") ||
            line.value("call", "") == "ad")
            continue;
        // The game SDK writes an event's values under "fields" and the mobile one under
        // "parameters". The object check is needed because "fields" can be null.
        for (const char* members : {"fields", "parameters"}) {
            if (line.contains(members) && line[members].is_object() && line[members].contains("duration")) {
                // The duration is a number inside a string. stod throws if that string starts with
                // a quote or another sign that is no number. Anything from 0.25 to 1.75 seconds
                // passes, which leaves room for the frames around the played second.
                EXPECT_NEAR(std::stod(line[members]["duration"].get<std::string>()), 1.0, 0.75);
                line[members]["duration"] = "D";
            }
        }
        lines.push_back(line.dump());
    }
    return lines;
}

/// What one won level leaves in each SDK's file, after the start-up's own steps.
const std::vector<std::string> GameLevelLines = {
    R"({"call":"settings","platform":"android","gameKey":"placeholder-game-key","secretKey":"*****","reportsBuildNumber":true,"sendsFrameRateAverage":false,"sendsLowFrameRates":false,"sendsErrors":false,"logsInBuilds":false,"logsInEditor":false})",
    R"({"call":"settings","platform":"android","gameKey":"placeholder-game-key","secretKey":"*****","reportsBuildNumber":true,"sendsFrameRateAverage":true,"sendsLowFrameRates":true,"sendsErrors":true,"logsInBuilds":false,"logsInEditor":false})",
    R"({"call":"listen_ad_impressions"})",
    R"({"call":"initialize"})",
    R"({"call":"design","name":"custom_level_start","fields":{"level_no":"1","attempt":"1","level_id":"\"level-01\""}})",
    R"({"call":"design","name":"custom_level_end","fields":{"level_no":"1","level_id":"\"level-01\"","attempt":"1","result":"\"Won\"","duration":"D"}})",
    R"({"call":"design","name":"custom_currency_change","fields":{"category":"\"Complete\"","change_type":"\"Gain\"","currency_type":"\"GoldID\"","delta_currency":"25.0"}})"};
// Both user properties are set anew before the start event and again before the end event, so each
// pair appears twice. The currency change brings no properties of its own.
const std::vector<std::string> MobileLevelLines = {
    R"({"call":"user_property","name":"level_no","value":"1"})",
    R"({"call":"user_property","name":"accumulate_attempt","value":"1"})",
    R"({"call":"event","name":"custom_level_start","parameters":{"level_no":"1","attempt":"1","level_id":"\"level-01\""}})",
    R"({"call":"user_property","name":"level_no","value":"1"})",
    R"({"call":"user_property","name":"accumulate_attempt","value":"1"})",
    R"({"call":"event","name":"custom_level_end","parameters":{"level_no":"1","level_id":"\"level-01\"","attempt":"1","result":"\"Won\"","duration":"D"}})",
    R"({"call":"event","name":"custom_currency_change","parameters":{"category":"\"Complete\"","change_type":"\"Gain\"","currency_type":"\"GoldID\"","delta_currency":"25.0"}})"};
// The crash reporter receives no events, just the two user properties as custom keys, again once
// for the start and once for the end of the level.
const std::vector<std::string> CrashLevelLines = {R"({"call":"collection","enabled":true})",
                                                  R"({"call":"custom_key","key":"level_no","value":"1"})",
                                                  R"({"call":"custom_key","key":"accumulate_attempt","value":"1"})",
                                                  R"({"call":"custom_key","key":"level_no","value":"1"})",
                                                  R"({"call":"custom_key","key":"accumulate_attempt","value":"1"})"};

// Plays the game with its data kept in a folder of the test's own, so the SDK files can be read
// while the game is still running.
class GameAnalytics : public GameTest {
protected:
    void PlayOneLevel() {
        Boot({}, SavingTo(_folder));
        // A failure here leaves PlayOneLevel but not the test, which then fails on its comparisons
        // as well.
        ASSERT_TRUE(IsPlaying());
        // This is the second that LevelLines expects to find as the level's duration.
        RunSeconds(1);
        Resolve<ILevelService>().LevelComplete(CompleteType::Won);
        // Time for what follows the win, such as the reward's currency change, to reach the files.
        RunSeconds(2);
    }

    std::vector<std::string> Lines(std::string_view sdk) const { return LevelLines(_folder.Path(), sdk); }

    /// Every line of the file, step events and all.
    std::string AllText(std::string_view sdk) const {
        // The raw text, neither parsed nor filtered. Searches in it have to match the SDK's own
        // spacing and escapes, and positions in it show what was written first.
        std::ifstream file(Platform::AnalyticsLogPath(_folder.Path(), sdk));
        return {std::istreambuf_iterator<char>(file), {}};
    }

    TemporaryFolder _folder;
};

TEST_F(GameAnalytics, OneLevelReachesEachSdkInOrderWithJsonTexts) {
    PlayOneLevel();
    // Whole lists are compared, so an extra, missing, repeated or reordered line fails as much as
    // a wrong value does.
    EXPECT_EQ(Lines("game-analytics"), GameLevelLines);
    EXPECT_EQ(Lines("mobile-analytics"), MobileLevelLines);
    EXPECT_EQ(Lines("crash-reporter"), CrashLevelLines);
}

TEST_F(GameAnalytics, StartUpEventsAreQueuedForTheGameSdkAndDroppedByTheMobileOne) {
    PlayOneLevel();
    const std::string game = AllText("game-analytics");
    const std::string mobile = AllText("mobile-analytics");
    // A text value is sent as JSON text within a JSON string, so its quotes appear escaped in the
    // file: \"halvex_init\" and not halvex_init.
    const std::string firstStep =
        R"("name":"start_loading_step","fields":{"step":"\"halvex_init\"","phase":"\"PreLoad\""})";
    // Sent before the SDK was initialized, so queued, and sent right after.
    EXPECT_GT(game.find(firstStep), game.find(R"({"call":"initialize"})"));
    // The mobile SDK hears nothing before its bootstrap has run, and none of the start-up's user properties.
    EXPECT_EQ(mobile.find(R"("phase":"\"PreLoad\"")"), std::string::npos);
    EXPECT_EQ(mobile.find("is_new_user"), std::string::npos);
    // The file opens with the end of the bootstrap's own step. The SDK came up during that step,
    // so no start of it stands before this line.
    EXPECT_THAT(
        ParseJson(mobile.substr(0, mobile.find('\n'))).dump(),
        R"({"call":"event","name":"end_loading_step","parameters":{"step":"\"addon:MobileSdkBootstrap\"","phase":"\"Load\""}})");
}

TEST_F(GameAnalytics, AfterRestartsASubscriptionEventIsTrackedOnce) {
    Boot({}, SavingTo(_folder));
    // Set before the restarts, so that taking it back afterwards is a real change from true to
    // false, which is what sends the event.
    Framework::OrbinFrameworkData::SetIsVip(true);
    auto& gateway = GetScene().GetContainer().Resolve<Framework::IOrbinFrameworkGateway>();
    // Two rounds make a leftover visible: if each restart left its old listener in place, the one
    // change below would be tracked three times.
    for (int restart = 0; restart < 2; ++restart) {
        gateway.Restart();
        // Waits for both the framework and the level, since a restart is not finished when the
        // call returns.
        ASSERT_TRUE(RunUntil([&] { return gateway.IsReady() && IsPlaying(); }));
    }
    Framework::OrbinFrameworkData::SetIsVip(false);
    // Searches the whole line, so the match doesn't depend on how each SDK's record names or nests
    // the event. No frame runs after SetIsVip, so the event must already be in the files.
    const auto lost = [](const std::string& line) { return line.find("sub_CancelPurchase") != std::string::npos; };
    EXPECT_EQ(std::ranges::count_if(Lines("game-analytics"), lost), 1);
    EXPECT_EQ(std::ranges::count_if(Lines("mobile-analytics"), lost), 1);
}

using OnlineGameAnalytics = BackendTest;

TEST_F(OnlineGameAnalytics, OneLevelAgainstTheBackendReachesEachSdkAsOffline) {
    StartEngine();
    StartGame(Engine());
    // The dialog is answered on each check, because its moment depends on the start-up, and the
    // game would not get on to playing while it waits.
    ASSERT_TRUE(RunUntil([this] {
        AcceptDialog();
        return IsPlaying();
    }));
    RunSeconds(1);
    Resolve<ILevelService>().LevelComplete(CompleteType::Won);
    RunSeconds(2);
    // The same constants as in the run without a backend, so a change in what a level sends is
    // made in one place and has to hold for both.
    EXPECT_EQ(LevelLines(dataFolder.Path(), "game-analytics"), GameLevelLines);
    EXPECT_EQ(LevelLines(dataFolder.Path(), "mobile-analytics"), MobileLevelLines);
    EXPECT_EQ(LevelLines(dataFolder.Path(), "crash-reporter"), CrashLevelLines);
}

TEST_F(OnlineGameAnalytics, TheBackendHearsEventsOnceReadyWithTheUserPropertiesKeptFromBefore) {
    StartEngine();
    StartGame(Engine());
    ASSERT_TRUE(RunUntil([this] {
        AcceptDialog();
        return IsPlaying();
    }));
    Resolve<ILevelService>().LevelComplete(CompleteType::Won);
    // Fetches the backend's list anew at each call, so it can be used for waiting as well as for
    // checking. The parameters come as text and are parsed to be looked up by key.
    const auto arrived = [this](std::string_view name) {
        std::vector<Json> found;
        for (const LocalBackend::AnalyticsEvent& event : backend.AnalyticsEvents()) {
            if (event.name == name)
                found.push_back(ParseJson(event.parameters));
        }
        return found;
    };
    // Events reach the backend some time after they are sent. Waiting for the end event gives the
    // earlier start event time to arrive too.
    ASSERT_TRUE(RunUntil([&] { return !arrived("custom_level_end").empty(); }));

    const std::vector<Json> starts = arrived("custom_level_start");
    // An ASSERT, because the first element is read below and must exist.
    ASSERT_EQ(starts.size(), 1u);
    // The start-up's user properties were set before the channel was ready, and were kept for it.
    for (const auto& [key, text] : {std::pair{"level_id", R"("level-01")"},
                                    {"up.is_new_user", "1"},
                                    {"up.dev_mode", "false"},
                                    {"up.internet_status", R"("ReachableViaLocalAreaNetwork")"}})
        EXPECT_EQ(starts[0].value(key, ""), text) << key;
    // What came before the channel was ready was not kept.
    const auto analyticsLoad = [](const Json& parameters) {
        // The quotes belong to the values, which are JSON texts themselves.
        return parameters.value("step", "") == R"("orbin_analytics")" && parameters.value("phase", "") == R"("Load")";
    };
    // One step of the start-up is singled out, the load of the analytics themselves, since later
    // steps may reach the backend once the channel is ready.
    EXPECT_TRUE(std::ranges::none_of(arrived("start_loading_step"), analyticsLoad));
}

} // namespace
} // namespace Quorvane::Testing
