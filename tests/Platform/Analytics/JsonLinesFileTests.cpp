/*
 * Checks how a JSON Lines log keeps within its byte bound by dropping old lines whole. The tests
 * append numbered records and read the numbers back, so a gap or a lost newest line shows. The
 * last test covers logging with no folder to write to.
 */
#include "Engine/Core/Files.h"
#include "Platform/Analytics/DesktopAnalyticsSdks.h"
#include "Platform/Analytics/JsonLinesFile.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Quorvane::Platform {
namespace {

using testing::ElementsAre;
using Testing::TemporaryFolder;

// Keeps the order of the file; at() throws for a line without "n", which fails the test.
std::vector<int> Numbers(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<int> numbers;
    for (std::string line; std::getline(file, line);)
        numbers.push_back(ParseJson(line).at("n").get<int>());
    return numbers;
}

TEST(JsonLinesFileTest, PastItsBoundTheOlderHalfGoesAndNoLineIsCut) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "analytics" / "test.jsonl";
    JsonLinesFile file(path, 100);
    // Two digits keep each line at 9 bytes with its break, so the 20 lines come to 180 bytes and
    // must overflow.
    for (int n = 10; n < 30; ++n)
        file.Append({{"n", n}});

    EXPECT_LE(std::filesystem::file_size(path), 100U);
    const std::vector<int> kept = Numbers(path);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), 29);
    // Consecutive numbers show that lines went only from the front.
    for (std::size_t i = 1; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], kept[i - 1] + 1);
}

// 70 bytes with its line break: longer than half of a file of 100, shorter than all of it.
Json LongLine(std::size_t padding = 52) {
    return {{"n", 99}, {"pad", std::string(padding, 'p')}};
}

TEST(JsonLinesFileTest, ALineLongerThanHalfTheFileStaysWithTheNewerLinesThatFitBesideIt) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "test.jsonl";
    JsonLinesFile file(path, 100);
    for (int n = 10; n < 15; ++n)
        file.Append({{"n", n}});
    file.Append(LongLine());

    // Beside the 70 bytes 30 are left, which hold three lines of 9: 27 + 70 = 97.
    EXPECT_THAT(Numbers(path), ElementsAre(12, 13, 14, 99));
    EXPECT_LE(std::filesystem::file_size(path), 100U);
}

TEST(JsonLinesFileTest, ALineLargerThanTheWholeBoundIsRefusedAndTheFileIsKept) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "test.jsonl";
    JsonLinesFile file(path, 100);
    for (int n = 10; n < 15; ++n)
        file.Append({{"n", n}});
    const std::string before = ReadFile(path);
    // With 100 of padding the line is 118 bytes, so dropping every older line would not make room.
    file.Append(LongLine(100));

    EXPECT_EQ(ReadFile(path), before);
}

TEST(JsonLinesFileTest, WithoutADataFolderTheSdksKeepNothing) {
    EXPECT_TRUE(AnalyticsLogPath({}, DesktopGameAnalyticsSdk::Name).empty());
    DesktopCrashReporterSdk crashes({});
    crashes.SetCustomKey("level", "1");
    JsonLinesFile nowhere({});
    nowhere.Append({{"n", 1}});
    // An empty folder must not turn into a path relative to the working directory.
    EXPECT_FALSE(std::filesystem::exists("analytics"));
}

} // namespace
} // namespace Quorvane::Platform
