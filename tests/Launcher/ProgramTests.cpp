// The two programs, run as a user would run them.
#include "Engine/Core/Files.h"
#include "Support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

namespace Quorvane {
namespace {

using testing::HasSubstr;

// Runs the programs through a shell inside a temporary folder and judges them by their exit status
// and by what they wrote to out and errors. Each Run overwrites those two files, but everything
// else in the folder stays, so a second command in the same test sees what the first one left
// behind.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string out;
        std::string errors;
    };

    /// A shell command, with the programs on the path, no display, and a home of its own.
    Outcome Run(std::string_view command) const {
        // /proc/self/exe links to the running test executable, so its parent is the folder where
        // the programs are looked for first. They have to be built beside the tests.
        const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The parentheses make the redirections cover the whole command, even one with several
        // parts. Input is empty unless the command pipes something in. The variables are unset
        // before the command runs, so a command can still set SDL_VIDEODRIVER for itself.
        const int status = std::system(
            fmt::format(
                "cd '{0}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME && "
                "export HOME='{0}' XDG_RUNTIME_DIR='{0}' PATH='{1}':\"$PATH\" && ({2}) </dev/null >out 2>errors",
                folder.Path().string(), programs, command)
                .c_str());
        // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as
        // 256, and WEXITSTATUS turns it back into 1.
        return {WEXITSTATUS(status), ReadFile(folder.Path() / "out"), ReadFile(folder.Path() / "errors")};
    }

    Testing::TemporaryFolder folder;
};

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine) {
    struct Case {
        const char* command;
        int status;
        const char* complaint;
    };
    // In these cases 1 stands for a start that failed for want of a display or of graphics, and 2
    // for arguments that cannot be used.
    const Case cases[] = {
        {"tuppence", 1, "no display"},
        {"SDL_VIDEODRIVER=dummy tuppence", 1, "OpenGL ES 3.0 is not available"},
        {"tuppence --fast", 2, "--fast"},
        {"tuppence --size 540", 2, "--size"},
        {"tuppence --size 99999x1", 2, "--size"},
        {"tuppence --backend file:///x", 2, "--backend"},
        {"tuppence --offline --backend http://localhost", 2, "excludes"},
        {"tuppence-drive --seed many", 2, "--seed"},
        {"tuppence-drive --config missing.json", 2, "missing.json"},
    };
    for (const Case& test : cases) {
        const Outcome outcome = Run(test.command);
        EXPECT_EQ(outcome.status, test.status) << test.command;
        EXPECT_THAT(outcome.errors, HasSubstr(test.complaint)) << test.command;
        // Exactly one line break rules out both a second message and a line left unfinished.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
    EXPECT_THAT(Run("tuppence --version").out, testing::StartsWith("Tuppence 1."));
}

// Opening a fifo blocks until its other end is opened, so both sides open commands first and
// answers second; crossed orders would hang. Closing descriptor 3 ends the first driver's input,
// and only then can wait return. The second driver's status is saved before that, because the
// later commands overwrite $?.
TEST_F(Programs, ASecondProcessOnTheSameDataFolderIsRefused) {
    // The first answers a command, and so has the folder, before the second starts; it ends when the second has.
    const Outcome outcome = Run("mkfifo commands answers; tuppence-drive <commands >answers 2>first & "
                                "exec 3>commands 4<answers; echo wait 0 >&3; read answer <&4; "
                                "tuppence-drive; status=$?; exec 3>&-; wait; exit $status");
    // The first driver's errors go to a file of their own, so the status and the complaint here
    // are the second one's.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(".local/share/tuppence"));
}

TEST_F(Programs, TheDriverAnswersEveryCommandAndFailsIfOneDid) {
    const Outcome good = Run("printf 'wait 0.1\\n\\npause\\nresume\\nshot a.png\\n' | tuppence-drive --size 90x160");
    EXPECT_EQ(good.status, 0) << good.errors;
    // Five lines go in but four answers come out: the empty line is skipped without an answer.
    EXPECT_EQ(good.out, "{\"ok\": true}\n{\"ok\": true}\n{\"ok\": true}\n{\"ok\": true}\n");
    EXPECT_THAT(ReadFile(folder.Path() / "a.png"), HasSubstr("PNG"));

    // Four commands fail and the last succeeds, so a failure must not stop the driver, and a later
    // success must not clear the exit status.
    const Outcome bad =
        Run("printf 'dance\\nwait nan\\ntap Nothing\\nshot /no/such/a.png\\nwait 0\\n' | tuppence-drive");
    EXPECT_EQ(bad.status, 1);
    EXPECT_THAT(bad.out,
                testing::MatchesRegex("(\\{\"ok\": false, \"error\": \"[^\n]*\"\\}\n){4}\\{\"ok\": true\\}\n"));
}

TEST_F(Programs, TheLinkOnTheCommandLineIsReportedAsADeepLink) {
    // grep runs only if the driver exits with 0, and itself fails when no line matches, so a
    // status of 0 vouches for both.
    const Outcome outcome =
        Run("printf 'start\\n' | tuppence-drive --data-dir data 'tuppence://play?level=2&from=cli' && "
            "grep -h deep_link_activate data/analytics/*.jsonl");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.out, HasSubstr("tuppence://play?level=2&from=cli"));
}

TEST_F(Programs, ImportedKeysEndUpInAnAssetThatLoadsAgain) {
    folder.Write(
        "assets/OrbinFrameworkSettings.json",
        R"({"ProjectId": "mine", "environmentInfo": {"Environment": "dev", "AppId": "", "ClientSecret": ""}})");
    folder.Write("keys.csv", "Type,Data,Platform,Value\nMAX,Banner,Android,unit-7\n");
    // cat puts the saved asset into the output, so the checks below see its text as well as what
    // the programs print.
    const Outcome outcome = Run("export TUPPENCE_CLIENT_ID=stand-in-id TUPPENCE_CLIENT_SECRET=stand-in-secret && "
                                "tuppence-settings import keys.csv && cat assets/* && tuppence-settings validate");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.out, testing::AllOf(HasSubstr("mine"), HasSubstr("unit-7")));
    // The one row of keys.csv fills the banner unit and leaves the interstitial one empty, which
    // is why validate still fails but names only the latter.
    EXPECT_THAT(outcome.errors,
                testing::AllOf(HasSubstr("InterstitialAdUnit"), testing::Not(HasSubstr("BannerAdUnit")),
                               testing::Not(HasSubstr("environmentInfo")), testing::Not(HasSubstr("not set"))));
    EXPECT_THAT(outcome.out + outcome.errors, testing::Not(HasSubstr("stand-in-secret")));

    // The folder still holds the imported asset, so only the missing variable differs from the run
    // before.
    const Outcome lacking = Run("export TUPPENCE_CLIENT_ID=stand-in-id && unset TUPPENCE_CLIENT_SECRET && "
                                "tuppence-settings validate");
    EXPECT_EQ(lacking.status, 1);
    EXPECT_THAT(lacking.errors, testing::AllOf(HasSubstr("TUPPENCE_CLIENT_SECRET is not set"),
                                               testing::Not(HasSubstr("TUPPENCE_CLIENT_ID")),
                                               HasSubstr("The environmentInfo is null.")));
}

} // namespace
} // namespace Quorvane
