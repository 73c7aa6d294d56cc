// A reader of version 2 core TC strings for the tests, written from the field list alone, so that it checks the
// encoder rather than repeats it.
#pragma once

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Testing {

// Sets hold numbers counted from 1 in bit order, so the first bit of a flag field stands for 1.
struct DecodedTcString {
    std::uint64_t version = 0;
    std::uint64_t created = 0; ///< Tenths of a second since 1970.
    std::uint64_t lastUpdated = 0;
    std::uint64_t cmpId = 0;
    std::uint64_t cmpVersion = 0;
    std::uint64_t consentScreen = 0;
    std::string consentLanguage;
    std::uint64_t vendorListVersion = 0;
    std::uint64_t tcfPolicyVersion = 0;
    bool isServiceSpecific = false;
    bool useNonStandardTexts = false;
    std::set<int> specialFeatureOptIns;
    std::set<int> purposesConsent;
    std::set<int> purposesLegitimateInterestTransparency;
    bool purposeOneTreatment = false;
    std::string publisherCountryCode;
    std::set<int> vendorConsents;
    std::set<int> vendorLegitimateInterests;
    // Only the count is read; whatever follows it in the string stays unread.
    std::uint64_t numPubRestrictions = 0;
};

// A digit's place in this row is its value: 'A' is 0, '-' is 62 and '_' is 63. It has no '=', so
// padded text is refused.
inline constexpr std::string_view Base64UrlDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Spreads the text into bits, six for a character with the highest first, and hands them out
// through one cursor that only moves forward. The caller must therefore ask for the fields in
// their order and with their exact widths.
class TcBitReader {
public:
    explicit TcBitReader(std::string_view text) {
        for (const char c : text) {
            const std::size_t digit = Base64UrlDigits.find(c);
            if (digit == std::string_view::npos)
                throw std::invalid_argument("not base64url");
            for (int bit = 5; bit >= 0; --bit)
                _bits.push_back((digit >> bit & 1) != 0);
        }
    }

    // Checks the whole width before moving, so a failed read leaves the cursor in place. The first
    // bit read becomes the highest: 1, 0, 1 give 5.
    std::uint64_t Number(int width) {
        if (_at + width > _bits.size())
            throw std::out_of_range("the string ends too soon");
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 1 | (_bits[_at++] ? 1 : 0);
        return value;
    }
    bool Flag() { return Number(1) == 1; }
    std::string Letters() {
        std::string letters;
        // Each letter is a six-bit distance from 'A': 5 and 17 give "FR".
        for (int i = 0; i < 2; ++i)
            letters += static_cast<char>('A' + Number(6));
        return letters;
    }
    std::set<int> Flags(int count) {
        std::set<int> set;
        for (int number = 1; number <= count; ++number) {
            if (Flag())
                set.insert(number);
        }
        return set;
    }
    // After the highest id, a flag chooses the form. Clear means one bit for each id up to the
    // highest, so {8, 91} takes 16 + 1 + 91 = 108 bits; set means a 12-bit count of single ids and
    // ranges.
    std::set<int> Vendors() {
        const int maxVendorId = static_cast<int>(Number(16));
        if (!Flag())
            return Flags(maxVendorId);
        std::set<int> set;
        for (std::uint64_t entries = Number(12); entries > 0; --entries) {
            const bool isRange = Flag();
            const int start = static_cast<int>(Number(16));
            // The second id is present only for a range. Reading it for a single id would eat into
            // the next entry and shift everything after it.
            const int end = isRange ? static_cast<int>(Number(16)) : start;
            for (int id = start; id <= end; ++id)
                set.insert(id);
        }
        return set;
    }

private:
    std::vector<bool> _bits;
    std::size_t _at = 0;
};

inline DecodedTcString DecodeTcString(std::string_view text) {
    // Only the part before the first dot is decoded, since the reader throws on a dot. Without
    // one, find gives npos and the whole text is taken.
    TcBitReader bits(text.substr(0, text.find('.')));
    DecodedTcString decoded;
    // From here the order of the statements is the layout: each read starts where the last one
    // stopped, so the first vendor list begins after 213 bits.
    decoded.version = bits.Number(6);
    decoded.created = bits.Number(36);
    decoded.lastUpdated = bits.Number(36);
    decoded.cmpId = bits.Number(12);
    decoded.cmpVersion = bits.Number(12);
    decoded.consentScreen = bits.Number(6);
    decoded.consentLanguage = bits.Letters();
    decoded.vendorListVersion = bits.Number(12);
    decoded.tcfPolicyVersion = bits.Number(6);
    decoded.isServiceSpecific = bits.Flag();
    decoded.useNonStandardTexts = bits.Flag();
    decoded.specialFeatureOptIns = bits.Flags(12);
    decoded.purposesConsent = bits.Flags(24);
    decoded.purposesLegitimateInterestTransparency = bits.Flags(24);
    decoded.purposeOneTreatment = bits.Flag();
    decoded.publisherCountryCode = bits.Letters();
    decoded.vendorConsents = bits.Vendors();
    decoded.vendorLegitimateInterests = bits.Vendors();
    decoded.numPubRestrictions = bits.Number(12);
    return decoded;
}

/// The creation time as a reader of the backup reads it: the six digits after the first, in tenths of a second,
/// given in milliseconds.
inline std::int64_t CreatedMilliseconds(std::string_view text) {
    // The version fills the first character and the 36-bit creation time exactly the next six, so
    // each of those is one base 64 digit and no bits need shifting.
    std::int64_t tenths = 0;
    for (const char c : text.substr(1, 6))
        tenths = tenths * 64 + static_cast<std::int64_t>(Base64UrlDigits.find(c));
    return tenths * 100;
}

} // namespace Quorvane::Testing
