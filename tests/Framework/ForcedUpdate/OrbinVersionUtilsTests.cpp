/*
 * Pins down two different notions of sameness for version texts: an ordering that compares numbers
 * piece by piece and gives -1, 0 or 1, and an equality that compares the text itself. The two can
 * disagree: 1.2 and 1.2.0 order as 0 but are not equal.
 */
#include "Framework/ForcedUpdate/OrbinVersionUtils.h"

#include <gtest/gtest.h>

namespace Quorvane::Framework {
namespace {

TEST(OrbinVersionUtils, ComparesPieceByPieceAsNumbersWhereAMissingOrBrokenPieceCountsZero) {
    struct Case {
        std::string_view a, b;
        int expected;
    };
    // As numbers, 2 is below 10, so 1.2 comes before 1.10, where comparing text would say the
    // opposite. 2147483647 is still read, while 99999999999 is too large and counts as zero. The
    // literal with hex escapes is split before its 4 because the escape would otherwise take in
    // that digit too.
    for (const auto& [a, b, expected] : std::initializer_list<Case>{
             {"1.2", "1.10", -1},
             {"1.10", "1.2", 1},
             {"1.2.0", "1.2", 0},
             {"1.2", "1.2.1", -1},
             {"2.0_internal", "2.0", 0},
             {"2.1_internal", "2.0", 1},
             {"1.a", "1.0", 0},
             {"1..2", "1.0.2", 0},
             {"", "1.0", 0},
             {"1.0", "", 0},
             {"0.0.0", "1.0.0", -1},
             {" 2 . 1 ", "2.1", 0},
             {"1,000.0", "1000", 0},
             {"1e2", "100", 0},
             {"(1)", "-1", 0},
             {"1-", "-1", 0},
             {"+3", "3", 0},
             {"\xC2\xA4"
              "4",
              "4", 0},
             {"99999999999", "0", 0},
             {"2147483647", "2147483646", 1},
             {"1e999999", "0", 0},
             {"-", "0", 0},
         }) {
        EXPECT_EQ(OrbinVersionUtils::CompareVersions(a, b), expected) << a << " against " << b;
    }
}

TEST(OrbinVersionUtils, EqualVersionsAreTheSameText) {
    EXPECT_TRUE(OrbinVersionUtils::IsEqualVersion("1.2", "1.2"));
    EXPECT_FALSE(OrbinVersionUtils::IsEqualVersion("1.2", "1.2.0"));
    EXPECT_TRUE(OrbinVersionUtils::IsEqualVersion(std::nullopt, std::nullopt));
    // An empty text is a value, so it differs from an absent one.
    EXPECT_FALSE(OrbinVersionUtils::IsEqualVersion("", std::nullopt));
}

} // namespace
} // namespace Quorvane::Framework
