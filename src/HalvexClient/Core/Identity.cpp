/*
 * Describes the app, its build and the device as JSON for the backend, and signs texts with the
 * client secret. Both descriptions draw on the device data gathered by Application::Initialize, so
 * they throw before it has run, and both take their common last members from WithInstallation.
 * Signing needs only the parameters.
 */
#include "HalvexClient/Core/Identity.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/Dates.h"
#include "Engine/Time/Time.h"
#include "HalvexClient/Core/Application.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltra::Halvex {
namespace {

std::int64_t UtcOffset() {
    // Worked out for the present moment at each call, so it follows a change of the local offset
    // while the game runs.
    return LocalUtcOffset(Runtime::Current().GetTime().UtcNow()).count();
}

const std::string& LocaleOf(const IdentitySessionParameters& parameters) {
    return parameters.locale.empty() ? Application::Device().language : parameters.locale;
}

// Works on its own copy of the record. An empty build id or definition is left out altogether, not
// sent as an empty string; the installation id is created here if none is stored yet.
Json WithInstallation(Json record, const IdentitySessionParameters& parameters) {
    record["installationId"] = Registry::InstallationId();
    if (!parameters.buildId.empty())
        record["buildId"] = parameters.buildId;
    if (!parameters.definition.empty())
        record["definition"] = parameters.definition;
    return record;
}

} // namespace

std::string EnvironmentOf(const IdentitySessionParameters& parameters) {
    const DeviceInfo& info = Application::Device();
    const Json device{{"deviceType", info.model},    {"os", info.os},
                      {"osVersion", info.osVersion}, {"id", info.id},
                      {"utcOffset", UtcOffset()},    {"locale", LocaleOf(parameters)}};
    const Json app{{"appId", parameters.clientId},
                   {"version", parameters.clientVersion},
                   {"distributionChannel", parameters.distributionChannel},
                   {"halvexSdkVersion", SdkVersion}};
    return ToJsonText(Json{{"device", device}, {"app", WithInstallation(app, parameters)}});
}

std::string EncodedAppEnvironmentOf(const IdentitySessionParameters& parameters) {
    const DeviceInfo& info = Application::Device();
    const Json record{{"deviceType", info.model},
                      {"clientVersion", parameters.clientVersion},
                      {"os", info.os},
                      {"osVersion", info.osVersion},
                      {"distChannel", parameters.distributionChannel},
                      {"locale", LocaleOf(parameters)},
                      {"utcOffsetInSeconds", UtcOffset()}};
    return ToBase64Url(ToJsonText(WithInstallation(record, parameters)), Padding::Keep);
}

std::string Sign(const IdentitySessionParameters& parameters, std::string_view text) {
    // The 32 bytes of the digest become 43 characters, as the one padding character is dropped.
    return ToBase64Url(HmacSha256(parameters.clientSecret, text), Padding::Drop);
}

bool IsSigned(const IdentitySessionParameters& parameters, std::string_view text, std::string_view signature) {
    // Compares the encoded text, so a signature that still has its padding does not match. The
    // comparison's time does not tell how much of the signature was right.
    return ConstantTimeEquals(Sign(parameters, text), signature);
}

} // namespace Quorvane::Veltra::Halvex
