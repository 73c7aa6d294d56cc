/*
 * Checks hashing, comparison, UUIDs and Base64 against known outputs, round trips and malformed
 * input. The functions are called directly and need no engine.
 */
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"

#include <gmock/gmock.h>

namespace Quorvane {
namespace {

TEST(Crypto, HashesMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(HmacSha256({}, {})), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");

    Sha256Hasher hasher;
    hasher.Add("a");
    hasher.Add("bc");
    EXPECT_EQ(hasher.Finish(), Sha256("abc"));
    // Finish also resets the hasher, so a second call gives the hash of no input.
    EXPECT_EQ(hasher.Finish(), Sha256(""));
}

TEST(Crypto, ComparisonSeesContentAndLength) {
    EXPECT_TRUE(ConstantTimeEquals("abc", "abc"));
    EXPECT_FALSE(ConstantTimeEquals("abc", "abd"));
    EXPECT_FALSE(ConstantTimeEquals("", "abc"));
}

TEST(Crypto, UuidsAreWellFormedAndDiffer) {
    // The fixed 4 is the UUID version, and the group after it starts with 8 to b because its top
    // two bits hold the variant.
    EXPECT_THAT(NewUuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewUuid(), NewUuid());
}

TEST(Base64, RoundTripsEveryLengthAndRefusesFlaws) {
    // 0xFB 0xFF splits into the digits 62, 63 and 60. The first two are the ones on which the
    // standard and URL alphabets differ.
    EXPECT_EQ(ToBase64("\xFB\xFF"), "+/8=");
    EXPECT_EQ(ToBase64Url("\xFB\xFF", Padding::Keep), "-_8=");
    EXPECT_EQ(ToBase64Url("\xFB\xFF", Padding::Drop), "-_8");
    // Lengths 0 to 7 reach each padding case, with zero bytes and high bytes alternating.
    for (std::string bytes; bytes.size() < 8; bytes += bytes.size() % 2 ? '\xFE' : '\0') {
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
        EXPECT_EQ(FromBase64Url(ToBase64Url(bytes, Padding::Drop)), bytes);
    }
    for (const char* text : {"A", "A===", "====", "AA=A", "AA=", " AAA", "AAA\n", "-_8="})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    EXPECT_EQ(FromBase64Url("+/8="), std::nullopt);
}

} // namespace
} // namespace Quorvane
