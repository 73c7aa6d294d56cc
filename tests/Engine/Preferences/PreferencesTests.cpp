/*
 * Checks that a changed preference reaches preferences.db by itself, both while frames run and
 * when the engine restarts, and that it stays with its data folder.
 */
#include "Engine/Preferences/Preferences.h"
#include "Support/EngineTest.h"

#include <thread>

namespace Quorvane {
namespace {

using PreferencesTest = Testing::EngineTest;

TEST_F(PreferencesTest, AFrameReachesTheDiskWithoutASaveAndSoDoesTheShutdown) {
    const Testing::TemporaryFolder folder;
    RuntimeOptions options = DefaultOptions();
    options.dataFolder = folder.Path();
    Restart(options);

    Get<Preferences>().SetInt("frame", 1);
    RunFrames(1);
    // file_size throws for a missing file, so the file has to exist by now; only its content may
    // arrive later.
    const auto isWritten = [&] { return file_size(folder.Path() / "preferences.db") > 0; };
    for (int waited = 0; waited < 30'000 && !isWritten(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(isWritten());

    Get<Preferences>().SetInt("shutdown", 2);
    Restart(options);
    // Needs both values back from the disk, as 1 or 2 alone falls short of 3.
    EXPECT_EQ(Preferences::Current().GetInt("frame") + Preferences::Current().GetInt("shutdown"), 3);
    Restart(DefaultOptions());
    EXPECT_FALSE(Preferences::Current().HasKey("frame"));
}

} // namespace
} // namespace Quorvane
