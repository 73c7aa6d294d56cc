// Weakly linked stand-ins for two functions that belong with the consent package and with the consents service. A
// real definition always takes precedence; this file goes once both are part of the library.
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "HalvexClient/Consents/ConsentsRecords.h"
#include "HalvexClient/TcfConsent/IConsent.h"

#include <algorithm>

namespace Quorvane::Veltra::Halvex::TcfConsent {

[[gnu::weak]] std::shared_ptr<IConsent> ConsentFactory::Create(std::shared_ptr<Session>) {
    throw InvalidOperationError("This build has no TCF consent package.");
}

} // namespace Quorvane::Veltra::Halvex::TcfConsent

namespace Quorvane::Framework {

[[gnu::weak]] std::string
ConsentExtensions::GetSectionUrl(const std::optional<Veltra::Halvex::ConsentsConsent>& consent,
                                 const std::string& sectionId) {
    if (!consent)
        return {};
    const auto section = std::ranges::find(consent->sections, sectionId, &Veltra::Halvex::ConsentsSection::id);
    return section == consent->sections.end() ? std::string() : section->url;
}

} // namespace Quorvane::Framework
