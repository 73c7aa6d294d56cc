/*
 * Checks that preferences survive restarts, damaged files, failed writes and a killed process. The
 * fixture opens stores on a temporary folder and collects the messages they report. A folder takes
 * one store at a time, so tests close a store, by a scope or by the end of a statement, before
 * they open the next. Closing also writes what has not been saved yet.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Preferences/PreferenceStore.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace Quorvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStore Open() { return OpenAt(folder.Path()); }
    PreferenceStore OpenAt(const fs::path& path) {
        return {path, [this](const std::string& message) { errors.push_back(message); }};
    }

    // Declared before file, whose path is built from it.
    Testing::TemporaryFolder folder;
    fs::path file = folder.Path() / "preferences.db";
    std::vector<std::string> errors;
};

TEST_F(PreferenceStoreTest, KeepsValuesAndTheirTypesBetweenRuns) {
    // A zero byte, a quote and a byte that is not valid UTF-8. The explicit length keeps the text
    // from ending at the zero.
    const std::string awkward("a\0'\xFF", 4);
    {
        PreferenceStore store = Open();
        store.SetInt("wiped", 1);
        store.Save();
        store.DeleteAll();
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetFloat("nan", NAN);
        store.SetString("digits", "12");
        store.SetString(awkward, awkward);
        store.SetString("deleted", "");
        store.Commit();
        // Follows the last Commit, so only closing the store can bring this deletion to the file.
        store.DeleteKey("deleted");
    }
    const PreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("digits"), "12");
    // The text "12" is not converted to a number: a value of another type gives the default.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_FALSE(store.HasKey("wiped") || store.HasKey("deleted"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PreferenceStoreTest, RefusesASecondUserOfTheFolder) {
    const PreferenceStore first = Open();
    EXPECT_THAT([&] { Open(); }, ::testing::ThrowsMessage<InvalidOperationError>(HasSubstr(folder.Path().string())));
}

TEST_F(PreferenceStoreTest, SetsEachDamagedFileAside) {
    folder.Write("preferences.db", std::string(500, 'x'));
    // The temporary store lives to the end of this statement, then writes its file and frees the
    // folder.
    Open().SetString("long", std::string(100'000, 'a'));
    // Cuts the file short, so the next store finds a second kind of damage and needs a second name
    // to put it aside.
    fs::resize_file(file, 20'000);
    Open().SetInt("fresh", 1);

    EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged"), HasSubstr("damaged")));
    EXPECT_EQ(fs::file_size(file.string() + ".damaged"), 500u);
    EXPECT_EQ(fs::file_size(file.string() + ".damaged-2"), 20'000u);
    EXPECT_EQ(Open().GetInt("fresh"), 1);
}

TEST_F(PreferenceStoreTest, ACountStopsAtTheLargestIntAndStartsFromNothingOverAnotherType) {
    PreferenceStore store = Open();
    store.SetInt("most", std::numeric_limits<int>::max());
    store.SetString("text", "12");
    EXPECT_EQ(store.Increment("most"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.Increment("text"), 1);
    EXPECT_EQ(store.Increment("new"), 1);
    EXPECT_EQ(store.Increment("new"), 2);
    EXPECT_EQ(store.GetInt("new"), 2);
}

TEST_F(PreferenceStoreTest, AnIntegerBeyondAnIntInTheFileReadsAsTheNearestInt) {
    // Creates the table and the row that the statements below rely on.
    Open().SetInt("huge", 1);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database,
                           "UPDATE preferences SET value = 9223372036854775807 WHERE key = 'huge';"
                           "INSERT INTO preferences VALUES ('tiny', -5000000000)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    const PreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("tiny"), std::numeric_limits<int>::min());
}

TEST_F(PreferenceStoreTest, GoesOnFromMemoryWhenTheFolderCannotBeMade) {
    // The parent of this path is a regular file, so no folder can be made there.
    PreferenceStore store = OpenAt(folder.Write("file", "") / "data");
    store.SetInt("gold", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("gold"), 5);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Nothing will be saved")));
}

TEST_F(PreferenceStoreTest, ReadsButDoesNotHarmAReadOnlyFolder) {
    Open().SetInt("gold", 5);
    fs::permissions(file, fs::perms(0444));
    fs::permissions(folder.Path(), fs::perms(0555));
    const bool isRoot = geteuid() == 0; // Who may write anywhere.
    // Permission bits do not hold back root, so the test gives up that identity for a while.
    ASSERT_TRUE(!isRoot || seteuid(65534) == 0);
    {
        // Must close before the old identity returns, or its last attempt to save could succeed
        // and store 6.
        PreferenceStore store = Open();
        EXPECT_EQ(store.GetInt("gold"), 5);
        store.SetInt("gold", 6);
        EXPECT_FALSE(store.Save());
    }
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Open().GetInt("gold"), 5);
}

TEST_F(PreferenceStoreTest, AFullDiskKeepsTheLastSaveAndCatchesUpLater) {
    // Receives a copy of the files as the failed saves left them, because the later successful
    // save changes the originals.
    const Testing::TemporaryFolder snapshot;
    {
        PreferenceStore store = Open();
        store.SetInt("gold", 5);
        ASSERT_TRUE(store.Save());

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Files may grow to 50,000 bytes, too few for the text of 100,000. The hard limit stays as
        // it was, so the soft one can be raised again.
        const rlimit tight{50'000, usual.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the store can handle.
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        store.SetString("long", std::string(100'000, 'a'));
        // Results are kept and checked later, when the usual limit is back.
        const bool savedFirst = store.Save();
        store.SetInt("gold", 6);
        const bool savedSecond = store.Save();
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);

        EXPECT_FALSE(savedFirst || savedSecond);
        fs::copy(folder.Path(), snapshot.Path());
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(OpenAt(snapshot.Path()).GetInt("gold"), 5);
    EXPECT_EQ(Open().GetInt("gold"), 6);
    EXPECT_EQ(Open().GetString("long").size(), 100'000u);
    // Two saves failed in a row, but the trouble is reported once.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot save")));
}

constexpr int KeyCount = 20;

std::string TextOfFrame(int frame) {
    // Frame 0 stands for a store without any commit, where missing keys read as empty. Later texts
    // differ by frame, and their length makes each commit about 60,000 bytes, which gives a kill
    // more chances to strike in the middle.
    return frame == 0 ? "" : std::to_string(frame) + std::string(3000, ' ');
}

// Takes the store by value, so the child process owns it. Every commit replaces all keys together
// with their frame number, so a mixture of two commits would show.
[[noreturn]] void WriteFramesForEver(PreferenceStore store, std::atomic<int>& saved) {
    for (int frame = store.GetInt("frame") + 1;; ++frame) {
        store.DeleteAll();
        for (int key = 0; key < KeyCount; ++key)
            store.SetString(std::to_string(key), TextOfFrame(frame));
        store.SetInt("frame", frame);
        store.Commit();
        // Set after a successful save, so the file may be ahead of this number but must never be
        // behind it.
        if (frame % 5 == 0 && store.Save())
            saved = frame;
    }
}

TEST_F(PreferenceStoreTest, AKillAtAnyMomentLeavesOneWholeCommit) {
    // Memory shared with the forked children; an ordinary variable would be copied, and the parent
    // would never see it change.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& saved = *new (shared) std::atomic<int>(0);
    std::mt19937 random(1);
    for (int round = 0; round < 30; ++round) {
        const int savedBefore = saved;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never returns from this call, so it cannot run on into the rest of the test.
        if (child == 0)
            WriteFramesForEver(Open(), saved);
        // Every other round lets the writer get going first, so that a slow machine tests more than the start.
        for (int waited = 0; round % 2 == 1 && saved == savedBefore && waited < 30'000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(child, SIGKILL);
        // Waits until the child is really gone, since its store would otherwise still hold the
        // folder.
        waitpid(child, nullptr, 0);

        const PreferenceStore store = Open();
        const int frame = store.GetInt("frame");
        ASSERT_GE(frame, saved);
        for (int key = 0; key < KeyCount; ++key)
            ASSERT_EQ(store.GetString(std::to_string(key)), TextOfFrame(frame));
    }
    // Shows that at least one save was completed, so the rounds did not merely compare empty
    // stores.
    EXPECT_GT(saved, 0);
    // Covers the stores opened by the parent; a child adds messages to its own copy of the list.
    EXPECT_THAT(errors, IsEmpty());
    munmap(shared, sizeof(std::atomic<int>));
}

} // namespace
} // namespace Quorvane
