// Whether the payment-services-act notice applies to the player, by the consents that were fetched last. It has
// nothing to do at start-up.
#pragma once

#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "HalvexClient/Consents/Consents.h"

namespace Quorvane::Framework {

class PsaService final : public IPsaService {
public:
    Task<> StartAsync() override { return CompletedTask(); }
    /// False before any consents were fetched.
    bool IsPaymentServicesActApplicable() const override {
        return Veltra::Halvex::Consents::IsPaymentServicesActApplicable();
    }
    void Dispose() override {}
};

} // namespace Quorvane::Framework
