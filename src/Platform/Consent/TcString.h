// The core segment of a version 2 TC string, the text in which the industry's transparency and consent framework
// keeps what a player allowed: for which purposes and for which vendors.
#pragma once

#include "Engine/Time/Clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Platform {

struct TcCoreSegment {
    /// Kept in tenths of a second.
    DateTime created;
    DateTime lastUpdated;
    /// The id of the consent platform, and the version of its code.
    int cmpId = 0;
    int cmpVersion = 0;
    /// The platform's own number of the screen on which the choice was made.
    int consentScreen = 0;
    /// Two capital letters.
    std::string consentLanguage = "EN";
    int vendorListVersion = 0;
    int tcfPolicyVersion = 0;
    bool isServiceSpecific = true;
    bool useNonStandardTexts = false;
    /// Numbers from 1: special features 1 to 12, purposes 1 to 24.
    std::vector<int> specialFeatureOptIns;
    std::vector<int> purposesConsent;
    std::vector<int> purposesLegitimateInterestTransparency;
    bool purposeOneTreatment = false;
    /// Two capital letters; "AA" for none in particular.
    std::string publisherCountryCode = "AA";
    /// Vendor ids from 1, as on the vendor list.
    std::vector<int> vendorConsents;
    std::vector<int> vendorLegitimateInterests;
};

/// Base64url without padding. Throws ArgumentError for a field that does not fit its bits.
std::string EncodeTcString(const TcCoreSegment& segment);

/// When the string was made, to the tenth of a second; the epoch for a text of fewer than 8 characters, which are
/// read as whole bytes, or one that is no base64url.
DateTime TcStringCreated(std::string_view text);

/// Whether a text has the form of a version 2 TC string: base64url, long enough for the core fields, and its first
/// field reading 2. It is enough to tell a kept string from a damaged one.
bool LooksLikeTcString(std::string_view text);

} // namespace Quorvane::Platform
