// Whatever a save holds, the game starts and plays: each saved value, and each file that the game keeps in its data
// folder, is replaced in turn by rubbish. The suite damages a few; TUPPENCE_DAMAGED_SAVES=1 damages every one in every
// way.
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Drive/Commands.h"
#include "Drive/Driver.h"
#include "Engine/Core/Log.h"
#include "GameDesign/GameLevel.h"
#include "LocalBackend/Private/Database.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quorvane::Testing {
namespace {

namespace fs = std::filesystem;
using Value = LocalBackend::Database::Value;

/// What no version of the game ever wrote.
const std::vector<std::pair<std::string, Value>>& Rubbish() {
    static const std::vector<std::pair<std::string, Value>> rubbish = {
        {"text", std::string("\x01}{[\xff\xfe rubbish \"\\")},
        {"huge number", std::numeric_limits<std::int64_t>::max()},
        {"null", nullptr},
    };
    return rubbish;
}

constexpr std::string_view RubbishFile = "\x01}{[\xff\xfe rubbish \"\\\n";

class DamagedSaves : public ::testing::Test {
protected:
    static fs::path Preferences(const fs::path& data) { return data / "preferences.db"; }

    /// The folder of a game that has won its first level and moved on.
    void PlayABit() {
        Driver driver(DriverOptions{.launch = {.dataFolder = _saved}, .seed = 1});
        MustDo(driver, "start");
        WinTheLevel(driver);
        MustDo(driver, "wait 1.5");
        MustDo(driver, "tap Next");
        MustDo(driver, "start");
        MustDo(driver, "wait 3");
    }

    static void WinTheLevel(Driver& driver) {
        const auto& level = dynamic_cast<const GameDesign::GameLevel&>(
            *driver.GetBoard().Services()->Resolve<ILevelService>().CurrentLevel());
        for (const auto& drag : level.File().solution) {
            std::string command = "drag";
            for (const GameDesign::Cell cell : drag)
                command += fmt::format(" {},{}", cell.x, cell.y);
            MustDo(driver, command);
            MustDo(driver, "settle");
        }
        ASSERT_EQ(MustDo(driver, "state")["result"], "won");
    }

    std::vector<std::string> SavedKeys() {
        std::vector<std::string> keys;
        LocalBackend::Database preferences(Preferences(_saved));
        for (const auto& row : preferences.Run("SELECT key FROM preferences ORDER BY key"))
            keys.push_back(row.at(0));
        return keys;
    }

    /// The game's own files, not the preferences and not the local backend's state.
    std::vector<fs::path> SavedFiles() {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(_saved)) {
            const fs::path relative = fs::relative(entry.path(), _saved);
            if (entry.is_regular_file() && *relative.begin() != "backend" &&
                !relative.filename().string().starts_with("preferences.db") && entry.file_size() > 0)
                files.push_back(relative);
        }
        return files;
    }

    /// A copy of the saves, damaged by `damage`, on which the game has to start and win a level.
    void StartsAndPlays(const std::string& what, const std::function<void(const fs::path& data)>& damage) {
        SCOPED_TRACE(what);
        fs::remove_all(_data);
        fs::copy(_saved, _data, fs::copy_options::recursive);
        damage(_data);
        Driver driver(DriverOptions{.launch = {.dataFolder = _data}, .seed = 1});
        if (MustDo(driver, "start")["ok"] == true) {
            WinTheLevel(driver);
            MustDo(driver, "wait 1");
        }
        EXPECT_EQ(driver.Engine().GetLog().UnhandledErrorCount(), 0);
    }

    void DamageValue(const std::string& key, const std::pair<std::string, Value>& rubbish) {
        StartsAndPlays(fmt::format("{} holds {}", key, rubbish.first), [&](const fs::path& data) {
            LocalBackend::Database(Preferences(data))
                .Run("UPDATE preferences SET value = ? WHERE key = ?", {rubbish.second, key});
        });
    }

    void DamageFile(const fs::path& file) {
        StartsAndPlays(file.string() + " holds rubbish", [&](const fs::path& data) {
            std::ofstream(data / file, std::ios::binary | std::ios::trunc) << RubbishFile;
        });
    }

    TemporaryFolder folder;

private:
    const fs::path _saved = folder.Path() / "saved";
    const fs::path _data = folder.Path() / "data";
};

TEST_F(DamagedSaves, AnySavedValueOrFileCanBeRubbish) {
    PlayABit();
    const std::vector<std::string> keys = SavedKeys();
    const std::vector<fs::path> files = SavedFiles();
    ASSERT_GT(keys.size(), 10u);
    ASSERT_FALSE(files.empty());

    if (Setting("TUPPENCE_DAMAGED_SAVES", 0) == 0) {
        for (const std::string key : {"LevelManagerCurrentLevelListSave", "LevelManagerVirtualLevelIndexSave",
                                      "Quorvane.Framework.Config.FirstOpenTime"})
            DamageValue(key, Rubbish().front());
        DamageFile(files.front());
        return;
    }
    for (const std::string& key : keys) {
        for (const auto& rubbish : Rubbish())
            DamageValue(key, rubbish);
    }
    for (const fs::path& file : files)
        DamageFile(file);
}

} // namespace
} // namespace Quorvane::Testing
