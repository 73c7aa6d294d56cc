#include "HalvexClient/Privacy/PrivacyWeb.h"

#include "Engine/Application/Application.h"
#include "Engine/Core/Runtime.h"
#include "HalvexClient/Core/Application.h"
#include "HalvexClient/Session/Session.h"

namespace Quorvane::Veltra::Halvex::PrivacyWeb {

void Open(const Session& session, const std::string& locale, const QueryParameters& args) {
    OpenCustom(session, locale, "", args);
}

void OpenCustom(const Session& session, const std::string& locale, const std::string& baseUrl,
                const QueryParameters& args) {
    Runtime::Current().Get<Quorvane::Application>().OpenUrl(Address(session, locale, baseUrl, args));
}

std::string Address(const Session& session, const std::string& locale, const std::string& baseUrl,
                    const QueryParameters& args) {
    QueryParameters query;
    if (const std::string& token = session.AccessTokenString(); !token.empty())
        query.emplace_back("token", token);
    query.emplace_back("appId", session.Params().clientId);
    if (const std::string& chosen = locale.empty() ? Application::Device().language : locale; !chosen.empty())
        query.emplace_back("locale", chosen);
    query.insert(query.end(), args.begin(), args.end());
    const std::string base = baseUrl.empty() ? session.Params().serverUrl : baseUrl;
    return base + "/privacyweb/index.html?" + BuildQuery(query);
}

} // namespace Quorvane::Veltra::Halvex::PrivacyWeb
