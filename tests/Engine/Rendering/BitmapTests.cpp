/*
 * Covers two contracts of Bitmap: a PNG round trip keeps the bytes while bad input throws, and
 * writes are tracked by row so that a reader can ask what changed since a revision.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Files.h"
#include "Engine/Rendering/Bitmap.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

TEST(Bitmap, SurvivesAFileAndRefusesADamagedOne) {
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "picture.png";
    Bitmap bitmap({3, 2});
    bitmap.SetPixel({2, 0}, {10, 20, 30, 40});
    bitmap.SavePng(file);
    EXPECT_TRUE(std::ranges::equal(Bitmap::DecodePng(ReadFile(file)).Bytes(), bitmap.Bytes()));

    // The PNG signature and header chunk take 33 bytes, so 45 keeps them whole and cuts into what
    // follows.
    std::filesystem::resize_file(file, 45);
    EXPECT_THROW(Bitmap::DecodePng(ReadFile(file)), DataError);
    EXPECT_THROW(Bitmap::DecodePng("GIF89a"), DataError);
    EXPECT_THROW(bitmap.SavePng(folder.Path() / "missing" / "picture.png"), Error);
}

TEST(Bitmap, KnowsWhichRowsChangedAndKeepsWritesInside) {
    Bitmap atlas({4, 8}, PixelFormat::Alpha);
    const auto before = atlas.Revision();
    const std::array<std::uint8_t, 4> block{1, 2, 3, 4};
    atlas.Write({2, 3}, {2, 2}, block);

    // The block is read row by row from row 3, so row 4 starts with its third byte.
    EXPECT_EQ(atlas.Pixel({2, 4}).a, 3);
    EXPECT_EQ(atlas.ChangedSince(before).first, 3);
    EXPECT_EQ(atlas.ChangedSince(before).count, 2);
    EXPECT_EQ(atlas.ChangedSince(atlas.Revision()).count, 0);
    // Column 3 plus 2 exceeds the width of 4; below, 2 by 3 pixels need 6 bytes and the block has
    // 4.
    EXPECT_THROW(atlas.Write({3, 3}, {2, 2}, block), ArgumentError);
    EXPECT_THROW(atlas.Write({0, 0}, {2, 3}, block), ArgumentError);
}

} // namespace
} // namespace Quorvane
