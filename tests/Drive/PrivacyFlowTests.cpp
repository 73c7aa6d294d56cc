// The privacy flows of start-up and of the settings, played by touches through the driver against the local backend.
#include "Drive/Commands.h"
#include "Drive/Driver.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Files.h"
#include "LocalBackend/Private/Database.h"
#include "Support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quorvane::Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class PrivacyFlow : public ::testing::Test {
protected:
    /// A new process on the same data folder, with the remote configuration that the backend serves.
    void Launch(const std::string& configuration = "") {
        // Ends the old process before the configuration is written and the new one starts. The
        // data folder is left alone and carries the state from one launch to the next.
        _driver.reset();
        std::filesystem::path configurationFile;
        if (!configuration.empty())
            configurationFile = folder.Write("configuration.json", configuration);
        _driver.emplace(DriverOptions{
            .launch = {.dataFolder = folder.Path() / "data", .configurationFile = configurationFile}, .seed = 1});
        // Replaces the subscription to the previous driver. The list of opened addresses is not
        // cleared, so it gathers them across launches.
        _opening = _driver->Engine().Get<Application>().UrlOpened().Subscribe(
            [this](const std::string& url) { opened.push_back(url); });
    }

    nlohmann::json Do(std::string_view command) { return MustDo(*_driver, command); }

    std::vector<std::string> Texts() { return VisibleTexts(*_driver); }

    /// Waits for the text to show, a minute at most.
    [[nodiscard]] bool Shows(std::string_view text) { return WaitToShow(*_driver, text); }

    /// What the backend keeps, once the process has ended.
    std::vector<LocalBackend::Database::Row> Query(std::string_view statement) {
        // The driver goes first, so the database is read after the game has let go of it. A test
        // must call Launch again before its next command.
        _driver.reset();
        LocalBackend::Database state(folder.Path() / "data/backend/state.sqlite");
        return state.Run(statement);
    }

    // Doubled braces are literal ones to fmt: forceFevEnabled gives {"OrbinFrameworkConfigData":
    // {"forceFevEnabled": true}}.
    static std::string Switched(std::string_view flow) {
        return fmt::format(R"({{"OrbinFrameworkConfigData": {{"{}": true}}}})", flow);
    }

    // Members are destroyed in reverse order, so the subscription and the driver end before the
    // list that the callback fills and before the folder that the process uses.
    TemporaryFolder folder;
    std::vector<std::string> opened;

private:
    std::optional<Driver> _driver;
    Subscription _opening;
};

TEST_F(PrivacyFlow, TheTermsAreReadThenAcceptedAndNotAskedForAgain) {
    Launch();
    ASSERT_TRUE(Shows("Please read and accept the terms"));
    Do("tap Terms of service");
    ASSERT_THAT(opened, testing::ElementsAre(HasSubstr("/terms/index.html")));
    ASSERT_TRUE(Shows("Please read and accept the terms")) << "Asked again after the link.";
    Do("tap Accept");
    Do("start");

    Launch();
    // Gives a dialog time to appear, because a check for absence made at once could pass too
    // early.
    Do("wait 3");
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Please read and accept the terms"))));
    Do("start");
    // Comparing the whole result also demands a single row, so a second stored answer would fail
    // as well.
    EXPECT_EQ(Query("SELECT answer FROM consent_answers WHERE consent = 'tos'"),
              (std::vector<LocalBackend::Database::Row>{{"yes"}}));
}

TEST_F(PrivacyFlow, TheAgeOnTheSliderReachesTheBackend) {
    Launch(Switched("forceFevEnabled"));
    ASSERT_TRUE(Shows("Please read and accept the terms"));
    Do("tap Accept");
    ASSERT_TRUE(Shows("16")) << "The age dialog, at its default.";
    Do("tap AgeSlider"); // The middle of the track.
    ASSERT_TRUE(Shows("45"));
    Do("tap AgeContinue");
    Do("start");
    // The properties are compared as raw text: the age is kept as the string "45", without spaces
    // in the JSON.
    EXPECT_EQ(Query("SELECT answer, properties FROM consent_answers WHERE consent = 'agecheck'"),
              (std::vector<LocalBackend::Database::Row>{{"yes", R"({"age":"45"})"}}));
}

TEST_F(PrivacyFlow, TheTcfChoiceIsBackedUpAndComesBackToADeviceThatLostIt) {
    Launch(Switched("tcfConsentDialogEnabled"));
    ASSERT_TRUE(Shows("Please read and accept the terms"));
    Do("tap Accept");
    ASSERT_TRUE(Shows("Accept all"));
    Do("tap Accept all");
    Do("start");
    Do("wait 2"); // The backup goes up once the dialog has gone.
    // Query also ends the process, so nothing is running that could write the local file again
    // once it is removed below.
    const auto backup = Query("SELECT answer, properties FROM consent_answers WHERE consent = 'tcf'");
    ASSERT_EQ(backup.size(), 1u);
    EXPECT_EQ(backup[0][0], "yes");
    const nlohmann::json properties = nlohmann::json::parse(backup[0][1]);
    ASSERT_TRUE(properties.contains("tcstring") && properties.contains("tcdata")) << properties;

    const std::filesystem::path kept = folder.Path() / "data/consent/tcf.json";
    ASSERT_TRUE(std::filesystem::exists(kept));
    // Plays the device that lost its choice. The backend's copy remains, and the next launch must
    // bring the file back without showing the dialog.
    std::filesystem::remove(kept);
    Launch(Switched("tcfConsentDialogEnabled"));
    Do("start");
    Do("wait 3");
    EXPECT_THAT(Texts(), Not(Contains("Accept all"))) << "Restored, so not asked again.";
    ASSERT_TRUE(std::filesystem::exists(kept));
    // The same string goes by tcString in the local file and by tcstring in the backend's
    // properties.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(kept))["tcString"], properties["tcstring"]);
}

TEST_F(PrivacyFlow, AnErasureAskedForInTheSettingsShowsItsAlertAtEveryStartUntilCancelled) {
    Launch();
    Do("start");
    Do("tap Settings");
    Do("wait 1");
    Do("tap More");
    Do("wait 1");
    Do("tap Erase data");
    ASSERT_TRUE(Shows("Erase your data?"));
    Do("tap Erase");
    ASSERT_TRUE(Shows("will be erased on"));
    // Counted before anything is cancelled, which shows that the request reached the backend.
    // Query ends the process with the alert still open, and so stands in for the player leaving.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM erasures"), (std::vector<LocalBackend::Database::Row>{{"1"}}));

    Launch(); // The player left without cancelling.
    ASSERT_TRUE(Shows("will be erased on"));
    Do("tap Cancel erasure");
    Do("start");
    // Cancelling must leave no row behind, and the start command before this must succeed once the
    // alert has been answered.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM erasures"), (std::vector<LocalBackend::Database::Row>{{"0"}}));
}

} // namespace
} // namespace Quorvane::Testing
