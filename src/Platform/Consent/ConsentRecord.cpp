/*
 * Builds the record of an accept-all or reject-all answer and moves it between memory, JSON text
 * and a file. MakeConsentRecord fills a TcCoreSegment from the fixed lists below and encodes it.
 * Writing goes from the record through StoredConsent to JSON and a neighbouring file; reading
 * comes back the same way, but passes Check before a ConsentRecord comes out. No record means no
 * file on disk, and blank fields in a backup.
 */
#include "Platform/Consent/ConsentRecord.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Files.h"
#include "Engine/Serialization/Mapping.h"
#include "Platform/Consent/TcString.h"

#include <fmt/format.h>

#include <array>
#include <fstream>

namespace Quorvane::Platform {
namespace {

// Written into each record and compared for equality on reading, so raising it makes
// ParseConsentJson reject the files and backups already written.
constexpr int Format = 1;

// The platform's registration with the framework, and the version of the vendor list that its texts follow.
constexpr int CmpId = 300;
constexpr int CmpVersion = 1;
constexpr int VendorListVersion = 80;
constexpr int TcfPolicyVersion = 4;

// The vendors on the framework's list that the game's ad networks are registered as, and the ad providers
// outside the list: a small, fixed set for the desktop build.
constexpr std::array Vendors{8, 21, 32, 50, 91};
constexpr std::string_view AdditionalProviders = "1:12,35,89";

// The purposes of the framework: 1 storing and reading on the device; 2 and 11 ads and content chosen from limited
// data; 3 and 4 personalised ads; 5 and 6 personalised content; 7 to 10 measurement, audiences and development.
constexpr std::array AllPurposes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array PurposesForChildren{1, 2, 7, 8, 9, 10, 11};
constexpr std::array LegitimateInterestPurposes{2, 7, 8, 9, 10, 11};

template <std::size_t Size>
std::vector<int> List(const std::array<int, Size>& numbers) {
    return {numbers.begin(), numbers.end()};
}

// The JSON shape of a record. The choice is text, so an empty one can stand for no record, which a
// bool could not express.
struct StoredConsent {
    int format = Format;
    std::string choice;
    bool child = false;
    std::string tcString;
    std::string additionalConsents;

    void Describe(Fields& fields) {
        fields.Add("format", format)
            .Add("choice", choice)
            .Add("child", child)
            .Add("tcString", tcString)
            .Add("additionalConsents", additionalConsents);
    }
};

/// "1:" and ids, separated by commas.
bool IsAdditionalConsents(std::string_view text) {
    constexpr std::size_t LongestId = 9;
    if (!text.starts_with("1:"))
        return false;
    // Counts the digits of the current id; a comma needs at least one before it. "1:12,35" ends
    // with two digits and passes, while "1:", "1:,5" and "1:12," fail, as does an id of ten
    // digits.
    std::size_t digits = 0;
    for (const char c : text.substr(2)) {
        if (c == ',' && digits > 0)
            digits = 0;
        else if (c >= '0' && c <= '9' && digits < LongestId)
            ++digits;
        else
            return false;
    }
    return digits > 0;
}

// Turns parsed JSON into a record, or throws DataError when its parts do not fit together. Empty
// additional consents go with either choice; ids are let through for an adult's acceptance alone,
// as MakeConsentRecord produces them.
ConsentRecord Check(const StoredConsent& stored) {
    if (stored.choice != "accepted" && stored.choice != "rejected")
        throw DataError("\"choice\" is neither \"accepted\" nor \"rejected\"");
    if (!LooksLikeTcString(stored.tcString))
        throw DataError("\"tcString\" is no TC string of version 2");
    const bool accepted = stored.choice == "accepted";
    if (!stored.additionalConsents.empty() &&
        (!accepted || stored.child || !IsAdditionalConsents(stored.additionalConsents)))
        throw DataError("\"additionalConsents\" does not go with the choice");
    return {accepted, stored.child, stored.tcString, stored.additionalConsents};
}

} // namespace

// A rejection leaves the purpose and vendor lists of the segment at their defaults and still gets
// a TC string. A child's acceptance gets purposes 1, 2 and 7 to 11 and the same vendors as an
// adult's, but no additional providers.
ConsentRecord MakeConsentRecord(bool accepted, bool child, DateTime when, int screen) {
    TcCoreSegment segment{.created = when, .lastUpdated = when};
    segment.cmpId = CmpId;
    segment.cmpVersion = CmpVersion;
    segment.consentScreen = screen;
    segment.vendorListVersion = VendorListVersion;
    segment.tcfPolicyVersion = TcfPolicyVersion;
    if (accepted) {
        segment.purposesConsent = child ? List(PurposesForChildren) : List(AllPurposes);
        segment.purposesLegitimateInterestTransparency = List(LegitimateInterestPurposes);
        segment.vendorConsents = List(Vendors);
        segment.vendorLegitimateInterests = List(Vendors);
    }
    const bool shared = accepted && !child;
    return {accepted, child, EncodeTcString(segment), shared ? std::string(AdditionalProviders) : ""};
}

std::string ToConsentJson(const std::optional<ConsentRecord>& record) {
    StoredConsent stored;
    if (record) {
        stored.choice = record->accepted ? "accepted" : "rejected";
        stored.child = record->child;
        stored.tcString = record->tcString;
        stored.additionalConsents = record->additionalConsents;
    }
    return ToJsonText(stored);
}

std::optional<ConsentRecord> ParseConsentJson(std::string_view text) {
    constexpr std::size_t LongestText = 64 << 10;
    if (text.size() > LongestText)
        throw DataError("The consent data is too long.");
    const auto stored = FromJsonText<StoredConsent>(text);
    if (stored.format != Format)
        throw DataError(fmt::format("\"format\" {} is not {}", stored.format, Format));
    // All four must be blank. An empty choice beside, say, child set to true goes on to Check and
    // throws there.
    if (stored.choice.empty() && !stored.child && stored.tcString.empty() && stored.additionalConsents.empty())
        return std::nullopt;
    return Check(stored);
}

std::filesystem::path ConsentFilePath(const std::filesystem::path& dataFolder) {
    // An empty folder gives an empty path, which DesktopConsent takes as keeping everything in
    // memory, not a path relative to the working directory.
    return dataFolder.empty() ? dataFolder : dataFolder / "consent" / "tcf.json";
}

std::optional<ConsentRecord> ReadConsentFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    try {
        return ParseConsentJson(ReadFile(file, 64 << 10));
    } catch (const DataError& failure) {
        throw DataError(fmt::format("{}: {}", file.string(), failure.what()));
    }
}

void WriteConsentFile(const std::filesystem::path& file, const std::optional<ConsentRecord>& record) {
    std::error_code error;
    if (!record) {
        std::filesystem::remove(file, error);
        if (error)
            throw Error(fmt::format("{} cannot be removed: {}", file.string(), error.message()));
        return;
    }
    // The error is not tested here: without the folder the stream below cannot open, and that
    // throws.
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    temporary += ".new";
    {
        // The inner block closes the stream before the rename, since some systems refuse to rename
        // an open file. Flushing first brings errors of buffered writes into the state that is
        // tested.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToConsentJson(record);
        out.flush();
        if (!out)
            throw Error(fmt::format("{} cannot be written", temporary.string()));
    }
    std::filesystem::rename(temporary, file, error);
    if (error)
        throw Error(fmt::format("{} cannot be replaced: {}", file.string(), error.message()));
}

} // namespace Quorvane::Platform
