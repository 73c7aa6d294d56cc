// The player's legal consents: fetching them for a locale, answering them, and a few rules over what was fetched.
//
// The library keeps, for the running engine, the consents of the last fetch or answer that succeeded, and stores them
// on the device for their player. When the backend cannot be asked, a fetch for a player whose consents are stored
// succeeds with those. The static queries read what the library keeps, and answer false or nothing before any came.
#pragma once

#include "HalvexClient/Consents/ConsentsRecords.h"
#include "HalvexClient/Core/HalvexService.h"

#include <optional>

namespace Quorvane::Veltra::Halvex {

class Consents final : public HalvexService {
public:
    using Answer = ConsentsAnswer;
    using ErrorCode = ConsentsErrorCode;
    using Fev = ConsentsFev;
    using Consent = ConsentsConsent;
    using Section = ConsentsSection;
    using Properties = std::map<std::string, std::string>;

    using ConsentsSuccessCallback = std::function<void(const std::vector<Consent>&)>;
    using ErrorCallback = std::function<void(ErrorCode, const std::string& message)>;

    explicit Consents(std::shared_ptr<Session> session) : HalvexService(std::move(session)) {}

    /// With no locale, the backend's own choice of texts.
    void GetConsents(std::optional<std::string> locale, ConsentsSuccessCallback onSuccess, ErrorCallback onError);
    /// Every success gives the whole list, in the locale of this object's last fetch.
    void UpdateAnswer(const std::string& consentId, const std::string& consentVersion, Answer answer,
                      ConsentsSuccessCallback onSuccess, ErrorCallback onError);
    void UpdateAnswer(const std::string& consentId, const std::string& consentVersion, Answer answer,
                      Properties properties, ConsentsSuccessCallback onSuccess, ErrorCallback onError);
    /// Accepts the age check in its known version, with the age beside the answer.
    void SetPlayerAge(int age, ConsentsSuccessCallback onSuccess, ErrorCallback onError);

    static bool IsFeatureEligible(Fev feature);
    static bool ShouldPromptForAgeCheck();
    static bool IsTcfConsentReady();
    static std::optional<Consent> GetTcfConsent();
    static bool IsPaymentServicesActApplicable();

private:
    void Report(Response& response, bool mayFallBack, const ConsentsSuccessCallback& onSuccess,
                const ErrorCallback& onError) const;
    /// Where this player's consents are stored on the device. Empty without a player.
    std::string StoreKey() const;
    std::string LocaleQuery() const;

    std::optional<std::string> _locale;
};

/// The consents of an answer, or of what was stored of one. Throws DataError when the text is no list of consents.
std::vector<ConsentsConsent> ReadConsents(std::string_view text);

/// The consent that governs the feature.
std::string_view ConsentIdOf(ConsentsFev feature);

} // namespace Quorvane::Veltra::Halvex
