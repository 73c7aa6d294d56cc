/*
 * Turns a Request into its address and a Response's body into JSON for a reader callback.
 */
#include "HalvexClient/Core/Request.h"

#include "Engine/Core/Errors.h"
#include "Engine/Http/Url.h"

#include <fmt/format.h>

namespace Quorvane::Veltra::Halvex {

std::string Request::Address(const IdentitySessionParameters& parameters) const {
    if (service.empty())
        throw InvalidOperationError("Service name should be set");
    if (version.empty())
        throw InvalidOperationError("Service version should be set");
    if (endpoint.empty())
        throw InvalidOperationError("Endpoint name should be set");
    const std::string app = withApp ? "/apps/" + EscapeUrlPart(parameters.clientId) : "";
    // With service "storage", version "1", endpoint "values" and client id "demo", the path is
    // /storage/1/apps/demo/values, or /storage/1/values without the app.
    return fmt::format("{}/{}/{}{}/{}", parameters.serverUrl, service, version, app, endpoint);
}

bool Response::Read(const std::function<void(const JsonReader&)>& read) {
    try {
        // The parsed document is held only for this call, so `read` must copy out what it wants to
        // keep.
        read(JsonReader(*JSON::Parse(body)));
        return true;
    } catch (const DataError& problem) {
        error = problem.what();
        return false;
    }
}

} // namespace Quorvane::Veltra::Halvex
