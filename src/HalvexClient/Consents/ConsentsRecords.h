// The player's legal consents as the backend describes them, and the codes of the consent operations' failures. They
// stand outside the Consents class so that the framework's contracts can name them ahead.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quorvane::Veltra::Halvex {

enum class ConsentsAnswer {
    NotAnswered = 0,
    /// Given to an older version of the consent.
    Obsolete = 1,
    Yes = 2,
    No = 3,
};

enum class ConsentsErrorCode { NetworkError = 0, InvalidParameters = 1, OtherError = 2 };

/// The features that the age check limits, each governed by a consent of its own.
enum class ConsentsFev {
    AccountMarketing = 0,
    AccountReadable = 1,
    ATT = 2,
    Login3rdParty = 3,
    PushMessages = 4,
    MlExperiments = 5,
    SocialSharing = 6,
    Surveys = 7,
    TextChat = 8,
    TextInput = 9,
    PersonalizedOffers = 10,
};

/// One localized part of a consent's text.
struct ConsentsSection {
    std::string id;
    std::string text;
    std::string locale;
    std::string url;
};

struct ConsentsConsent {
    std::string id;
    /// An answer is given to one version, and a newer one makes it obsolete.
    std::string version;
    ConsentsAnswer answer = ConsentsAnswer::NotAnswered;
    std::vector<ConsentsSection> sections;
    /// The consent's own, such as "default-answer".
    std::map<std::string, std::string> properties;
    /// Kept with the player's answer, such as the age.
    std::map<std::string, std::string> answerProperties;
    std::vector<std::string> grants;
    /// Unix milliseconds of the last change.
    std::int64_t modified = 0;
    bool answerEnabled = true;
};

} // namespace Quorvane::Veltra::Halvex
