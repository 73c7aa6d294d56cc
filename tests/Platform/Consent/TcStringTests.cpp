/*
 * Checks the path of a consent choice from single bits up to stored JSON: the bit writer, the TC
 * string encoder built from a segment, and the record that carries such a string. Encoded strings
 * are read back with the tests' own decoder, so an encoder mistake can't cancel itself out in a
 * matching reader. All strings are made for one fixed moment, which lets the times be compared as
 * exact numbers. The refusal tests start from valid input and spoil it, so that a failure points
 * at the spoiled part.
 */
#include "Engine/Core/Errors.h"
#include "Platform/Consent/BitWriter.h"
#include "Platform/Consent/ConsentRecord.h"
#include "Platform/Consent/TcString.h"
#include "Platform/Consent/TcStringDecoder.h"

#include <gmock/gmock.h>

namespace Quorvane::Platform {
namespace {

using Testing::DecodeTcString;
using testing::ElementsAre;
using testing::IsEmpty;

/// 2026-03-01 12:34:56.7 UTC.
const DateTime Moment = DateTime(std::chrono::milliseconds(1772368496700));

// The bits run 101, 1, 101010111100, 01, which regroup as 10111010 10111100 01. The last byte is
// filled up with zeros and becomes 0x40.
TEST(BitWriterTest, FieldsFollowEachOtherFromTheHighestBit) {
    BitWriter bits;
    bits.Write(0b101, 3);
    bits.Write(true);
    bits.Write(0xABC, 12);
    bits.Write(1, 2);
    EXPECT_EQ(bits.BitCount(), 18u);
    EXPECT_EQ(bits.Bytes(), std::string("\xBA\xBC\x40", 3));
    // 8 needs four bits. The refusal must come before anything is written, which the unchanged
    // count confirms.
    EXPECT_THROW(bits.Write(8, 3), ArgumentError);
    EXPECT_EQ(bits.BitCount(), 18u);
}

TEST(TcStringTest, EveryFieldReadsBackFromItsPlace) {
    // The values differ from their neighbours, so swapped or shifted fields show up. Some sit at
    // an edge: 24 is the last purpose bit, and vendor 91 lies far from 8.
    const TcCoreSegment segment{.created = Moment,
                                .lastUpdated = Moment + std::chrono::seconds(90),
                                .cmpId = 300,
                                .cmpVersion = 7,
                                .consentScreen = 2,
                                .consentLanguage = "FR",
                                .vendorListVersion = 80,
                                .tcfPolicyVersion = 4,
                                .isServiceSpecific = true,
                                .useNonStandardTexts = true,
                                .specialFeatureOptIns = {2},
                                .purposesConsent = {1, 3, 24},
                                .purposesLegitimateInterestTransparency = {2, 10},
                                .purposeOneTreatment = true,
                                .publisherCountryCode = "DE",
                                .vendorConsents = {8, 91},
                                .vendorLegitimateInterests = {1}};
    const std::string text = EncodeTcString(segment);
    // No character outside the alphabet also means no dot, so the encoder gives a single segment.
    EXPECT_EQ(text.find_first_not_of(std::string(Testing::Base64UrlDigits)), std::string::npos) << text;
    EXPECT_TRUE(LooksLikeTcString(text));

    const Testing::DecodedTcString decoded = DecodeTcString(text);
    EXPECT_EQ(decoded.version, 2u);
    // Tenths of a second: 1772368496700 ms divided by 100. The 90 seconds added to the update time
    // make 900 tenths more.
    EXPECT_EQ(decoded.created, 17723684967u);
    EXPECT_EQ(decoded.lastUpdated, 17723685867u);
    EXPECT_EQ(decoded.cmpId, 300u);
    EXPECT_EQ(decoded.cmpVersion, 7u);
    EXPECT_EQ(decoded.consentScreen, 2u);
    EXPECT_EQ(decoded.consentLanguage, "FR");
    EXPECT_EQ(decoded.vendorListVersion, 80u);
    EXPECT_EQ(decoded.tcfPolicyVersion, 4u);
    EXPECT_TRUE(decoded.isServiceSpecific);
    EXPECT_TRUE(decoded.useNonStandardTexts);
    EXPECT_THAT(decoded.specialFeatureOptIns, ElementsAre(2));
    EXPECT_THAT(decoded.purposesConsent, ElementsAre(1, 3, 24));
    EXPECT_THAT(decoded.purposesLegitimateInterestTransparency, ElementsAre(2, 10));
    EXPECT_TRUE(decoded.purposeOneTreatment);
    EXPECT_EQ(decoded.publisherCountryCode, "DE");
    EXPECT_THAT(decoded.vendorConsents, ElementsAre(8, 91));
    EXPECT_THAT(decoded.vendorLegitimateInterests, ElementsAre(1));
    EXPECT_EQ(decoded.numPubRestrictions, 0u);

    // Takes the time straight from the characters, without the bit reader, and must agree with it.
    EXPECT_EQ(Testing::CreatedMilliseconds(text), 1772368496700);
    EXPECT_EQ(TcStringCreated(text), Moment);
    // Seven characters already hold the version and the whole creation time, yet the answer is the
    // default time: the length is judged before the content.
    EXPECT_EQ(TcStringCreated(text.substr(0, 7)), DateTime()) << "Fewer than 8 characters.";
}

// Each change pushes one field just outside what it can hold: 4096 is one past twelve bits, 65536
// one past sixteen, 25 one past the 24 purposes, and 0 lies below the first number. The others are
// a lower-case language, a one-letter country and a time before 1970.
TEST(TcStringTest, AFieldThatDoesNotFitIsRefused) {
    for (const auto& change : std::vector<std::function<void(TcCoreSegment&)>>{
             [](TcCoreSegment& s) { s.cmpId = 4096; }, [](TcCoreSegment& s) { s.consentLanguage = "en"; },
             [](TcCoreSegment& s) { s.publisherCountryCode = "D"; }, [](TcCoreSegment& s) { s.purposesConsent = {25}; },
             [](TcCoreSegment& s) { s.specialFeatureOptIns = {0}; },
             [](TcCoreSegment& s) { s.vendorConsents = {65536}; },
             [](TcCoreSegment& s) { s.created = DateTime(std::chrono::seconds(-1)); }}) {
        // Built anew for each change, so only one field is wrong at a time. The next test encodes
        // the same segment unchanged, which shows that the defaults aren't what is refused.
        TcCoreSegment segment{.created = Moment, .lastUpdated = Moment};
        change(segment);
        EXPECT_THROW(EncodeTcString(segment), ArgumentError);
    }
}

TEST(TcStringTest, OnlyAVersionTwoStringLooksLikeOne) {
    // The bad strings are an empty one, one cut off inside the core fields, one whose first digit
    // 'B' says version 1, and one with a character outside the alphabet. The last has a right
    // first digit and only valid digits, so those two checks alone are not enough.
    const std::string good = EncodeTcString({.created = Moment, .lastUpdated = Moment});
    EXPECT_TRUE(LooksLikeTcString(good));
    for (const std::string& bad :
         {std::string(), good.substr(0, 20), "B" + good.substr(1), good + "!", "C" + std::string(5000, 'A')})
        EXPECT_FALSE(LooksLikeTcString(bad)) << bad;
}

// A refusal gives the same empty record for child and adult. A child's acceptance keeps the
// vendors but loses purposes 3 to 6 and the additional providers.
TEST(ConsentRecordTest, AChoiceBecomesItsPurposesVendorsAndProviders) {
    const std::set<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const struct {
        bool accepted;
        bool child;
        std::set<int> purposes;
        bool vendors;
        bool providers;
    } cases[] = {
        {true, false, all, true, true},
        {false, false, {}, false, false},
        {true, true, {1, 2, 7, 8, 9, 10, 11}, true, false},
        {false, true, {}, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "accepted " << expected.accepted << ", child " << expected.child);
        const ConsentRecord record = MakeConsentRecord(expected.accepted, expected.child, Moment, 1);
        EXPECT_EQ(record.accepted, expected.accepted);
        EXPECT_EQ(record.child, expected.child);
        const Testing::DecodedTcString decoded = DecodeTcString(record.tcString);
        EXPECT_EQ(decoded.version, 2u);
        EXPECT_EQ(decoded.created, decoded.lastUpdated);
        EXPECT_EQ(Testing::CreatedMilliseconds(record.tcString), 1772368496700);
        EXPECT_EQ(decoded.purposesConsent, expected.purposes);
        EXPECT_THAT(decoded.specialFeatureOptIns, IsEmpty());
        // Only whether there are vendors is compared, so the list of ids can change without
        // touching this table.
        EXPECT_EQ(decoded.vendorConsents.empty(), !expected.vendors);
        EXPECT_EQ(decoded.vendorLegitimateInterests.empty(), !expected.vendors);
        EXPECT_EQ(record.additionalConsents.empty(), !expected.providers);
        // The round trip compares whole records, so a field added to the record but not to the
        // JSON fails here once its value differs from the default.
        EXPECT_EQ(ParseConsentJson(ToConsentJson(record)), record);
    }
}

TEST(ConsentRecordTest, OnlyWhatTheRecordWritesIsReadBack) {
    // A real encoded string, so the bad texts below that use it fail for their other fields.
    const std::string tc = MakeConsentRecord(true, false, Moment, 1).tcString;
    // Having no record is a state of its own that survives storing; an empty text, in contrast, is
    // an error.
    EXPECT_EQ(ParseConsentJson(ToConsentJson(std::nullopt)), std::nullopt);
    // Starts with a comma because it is pasted in right after the tcString value.
    const std::string additional = R"(,"additionalConsents":"1:12,35")";
    // The good counterpart of the cases below. It also shows that "child" may be left out.
    EXPECT_NO_THROW(ParseConsentJson(R"({"format":1,"choice":"accepted","tcString":")" + tc + "\"" + additional + "}"));
    // Besides broken JSON and wrong types, this covers fields that contradict each other:
    // providers next to a rejected choice or a child's choice, which the record never writes, and
    // a child flag without any choice.
    for (const std::string& bad : {
             std::string(),
             std::string("{"),
             std::string("[]"),
             std::string("null"),
             std::string(R"({"format":2})"),
             std::string(R"({"format":1,"choice":"maybe","tcString":")") + tc + "\"}",
             std::string(R"({"format":1,"choice":"accepted","tcString":"Cabc"})"),
             std::string(R"({"format":1,"choice":"accepted","tcString":5})"),
             std::string(R"({"format":1,"choice":"rejected","tcString":")") + tc + "\"" + additional + "}",
             std::string(R"({"format":1,"choice":"accepted","child":true,"tcString":")") + tc + "\"" + additional + "}",
             std::string(R"({"format":1,"choice":"accepted","tcString":")") + tc +
                 R"(","additionalConsents":"1:12,,35"})",
             std::string(R"({"format":1,"child":true})"),
         })
        EXPECT_THROW(ParseConsentJson(bad), DataError) << bad;
}

} // namespace
} // namespace Quorvane::Platform
