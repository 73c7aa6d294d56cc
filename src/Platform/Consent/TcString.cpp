/*
 * Packs a consent record into the bit layout of a version 2 TC string and reads back just enough
 * of such a text to date it or recognise it. EncodeTcString feeds one BitWriter in a fixed order
 * through the small writers above it, which refuse values their field cannot express, and turns
 * the bytes into base64url at the end. The fields carry no tags, so a reader finds each by its
 * position alone, and the order and widths of the writes are the format itself. The two readers
 * decode the text on their own and report bad input through their result.
 */
#include "Platform/Consent/TcString.h"

#include "Engine/Core/Errors.h"
#include "Engine/Crypto/Encoding.h"
#include "Platform/Consent/BitWriter.h"

#include <algorithm>

namespace Quorvane::Platform {
namespace {

// In six bits this is 000010, the base64 digit "C", so every encoded string begins with that
// letter.
constexpr int Version = 2;
/// Version to PublisherCC, the vendor sections and the restrictions without a vendor.
constexpr std::size_t ShortestCoreBits = 213 + 2 * 17 + 12;

std::uint64_t Deciseconds(DateTime time) {
    const auto tenths =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::deci>>(time.time_since_epoch());
    if (tenths.count() < 0)
        throw ArgumentError("A TC string cannot hold a time before 1970.", "segment");
    return static_cast<std::uint64_t>(tenths.count());
}

// A is 0 and Z is 25, six bits each: "EN" becomes 000100 001101.
void WriteLetters(BitWriter& bits, std::string_view letters) {
    if (letters.size() != 2 || !std::ranges::all_of(letters, [](char c) { return c >= 'A' && c <= 'Z'; }))
        throw ArgumentError("\"" + std::string(letters) + "\" is not two capital letters.", "segment");
    for (const char letter : letters)
        bits.Write(static_cast<std::uint64_t>(letter - 'A'), 6);
}

/// Bit n from the left stands for number n + 1.
void WriteFlags(BitWriter& bits, const std::vector<int>& numbers, int width) {
    std::uint64_t flags = 0;
    for (const int number : numbers) {
        // Checked before the shift below, whose count would otherwise be negative or move the flag
        // out of the field.
        if (number < 1 || number > width)
            throw ArgumentError(std::to_string(number) + " is not between 1 and " + std::to_string(width) + ".",
                                "segment");
        // With width 12, number 1 sets bit 11, the first one written, and number 12 sets bit 0. A
        // number listed twice sets the same bit again.
        flags |= std::uint64_t{1} << (width - number);
    }
    bits.Write(flags, width);
}

// Writes the highest id, the encoding flag and one bit per id up to that highest: {5, 2} gives 5
// in 16 bits, a 0, then 01001. The list may be unsorted or hold duplicates, and an empty one takes
// 17 zero bits.
void WriteVendors(BitWriter& bits, const std::vector<int>& vendors) {
    constexpr int MaxVendorBits = 16;
    // The loop below starts at id 1, so a lower id would otherwise be dropped without a word.
    if (std::ranges::any_of(vendors, [](int id) { return id < 1; }))
        throw ArgumentError("Vendor ids start at 1.", "segment");
    const int maxVendorId = vendors.empty() ? 0 : std::ranges::max(vendors);
    bits.Write(static_cast<std::uint64_t>(maxVendorId), MaxVendorBits);
    bits.Write(false); // A bit field, not ranges: the list is short.
    for (int id = 1; id <= maxVendorId; ++id)
        bits.Write(std::ranges::find(vendors, id) != vendors.end());
}

} // namespace

std::string EncodeTcString(const TcCoreSegment& segment) {
    BitWriter bits;
    bits.Write(Version, 6);
    bits.Write(Deciseconds(segment.created), 36);
    bits.Write(Deciseconds(segment.lastUpdated), 36);
    const auto number = [&](int value, int width) {
        // Cast to unsigned, a negative value would turn into a huge one.
        if (value < 0)
            throw ArgumentError("A field of a TC string cannot be negative.", "segment");
        bits.Write(static_cast<std::uint64_t>(value), width);
    };
    number(segment.cmpId, 12);
    number(segment.cmpVersion, 12);
    number(segment.consentScreen, 6);
    WriteLetters(bits, segment.consentLanguage);
    number(segment.vendorListVersion, 12);
    number(segment.tcfPolicyVersion, 6);
    bits.Write(segment.isServiceSpecific);
    bits.Write(segment.useNonStandardTexts);
    WriteFlags(bits, segment.specialFeatureOptIns, 12);
    WriteFlags(bits, segment.purposesConsent, 24);
    WriteFlags(bits, segment.purposesLegitimateInterestTransparency, 24);
    bits.Write(segment.purposeOneTreatment);
    WriteLetters(bits, segment.publisherCountryCode);
    WriteVendors(bits, segment.vendorConsents);
    WriteVendors(bits, segment.vendorLegitimateInterests);
    bits.Write(0, 12); // No publisher restrictions.
    return ToBase64Url(bits.Bytes(), Padding::Drop);
}

DateTime TcStringCreated(std::string_view text) {
    // The first 8 digits hold 48 bits: the version's 6, the time's 36 and 6 of the next field.
    constexpr std::size_t Digits = 8;
    const std::optional<std::string> bytes = FromBase64Url(text.substr(0, Digits));
    // A shorter text decodes to fewer than six bytes, and the shifts below would then pick the
    // wrong bits.
    if (!bytes || bytes->size() * 8 < Digits * 6)
        return {};
    std::uint64_t bits = 0;
    // Through unsigned char, since a signed char of 0x80 or more would smear ones over the bits
    // gathered so far.
    for (const char byte : *bytes)
        bits = bits << 8 | static_cast<unsigned char>(byte);
    // The shift drops the 6 bits of the next field, the mask the version above the time.
    const auto tenths = static_cast<std::int64_t>(bits >> 6 & ((std::uint64_t{1} << 36) - 1));
    return DateTime(
        std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<std::int64_t, std::deci>(tenths)));
}

bool LooksLikeTcString(std::string_view text) {
    constexpr std::size_t LongestText = 4096;
    // Tested before decoding, so that the work on an overlong text stays bounded.
    if (text.size() > LongestText)
        return false;
    const std::optional<std::string> bytes = FromBase64Url(text);
    // The 259 bits of the shortest core need 33 bytes. That test also keeps front() from being
    // called on an empty string.
    return bytes && bytes->size() * 8 >= ShortestCoreBits && static_cast<unsigned char>(bytes->front()) >> 2 == Version;
}

} // namespace Quorvane::Platform
