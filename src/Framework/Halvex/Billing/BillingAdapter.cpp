/*
 * Builds the library's billing object for the factory's session, set to Google Play, and returns
 * it inside a BillingAdapter that owns it.
 */
#include "Framework/Halvex/Billing/BillingAdapter.h"

#include "Framework/Halvex/Session/ISessionAdapter.h"

namespace Quorvane::Framework {

std::unique_ptr<IBillingAdapter> BillingAdapterFactory::Create() const {
    auto billing = std::make_unique<IBillingAdapter::Billing>(_session.GetAdapter(),
                                                              Veltra::Halvex::BillingProvider::GooglePlay, false);
    return std::make_unique<BillingAdapter>(std::move(billing));
}

} // namespace Quorvane::Framework
