#include "Framework/Halvex/Privacy/Common/PrivacyWebAdapter.h"

#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "HalvexClient/Privacy/PrivacyWeb.h"

namespace Quorvane::Framework {
namespace {

std::shared_ptr<Halvex::Session> LibrarySession(const ISessionAdapter& session) {
    std::shared_ptr<Halvex::Session> library = session.GetAdapter();
    if (!library)
        throw InvalidOperationError("The session adapter holds no session.");
    return library;
}

} // namespace

void PrivacyWebAdapter::Open(const ISessionAdapter& session, const std::string& locale,
                             const std::optional<QueryParameters>& args) {
    Halvex::PrivacyWeb::Open(*LibrarySession(session), locale, args.value_or(QueryParameters{}));
}

void PrivacyWebAdapter::OpenCustom(const ISessionAdapter& session, const std::string& locale,
                                   const std::string& baseUrl, const std::optional<QueryParameters>& args) {
    Halvex::PrivacyWeb::OpenCustom(*LibrarySession(session), locale, baseUrl, args.value_or(QueryParameters{}));
}

} // namespace Quorvane::Framework
