/*
 * Builds an adapter around a new consent object on the session that the provider gives at the time
 * of the call, so a later call can pick up another session.
 */
#include "Framework/Halvex/Privacy/TCF/ConsentAdapterFactory.h"

#include "Framework/Halvex/Privacy/TCF/ConsentAdapter.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/ISessionProvider.h"

namespace Quorvane::Framework {

std::shared_ptr<IConsentAdapter> ConsentAdapterFactory::Create() {
    const std::shared_ptr<ISessionAdapter> session = _session.Get();
    std::shared_ptr<Halvex::Session> librarySession = session ? session->GetAdapter() : nullptr;
    // One check covers both a missing session and a session without a library session.
    if (!librarySession)
        throw InvalidOperationError("There is no backend session to make the TCF consent on.");
    return std::make_shared<ConsentAdapter>(TcfConsent::ConsentFactory::Create(std::move(librarySession)));
}

} // namespace Quorvane::Framework
