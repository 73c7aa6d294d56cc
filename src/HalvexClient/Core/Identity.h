// Who is calling the backend: the app, its build and the device, and the signature that proves it.
#pragma once

#include <string>
#include <string_view>

namespace Quorvane::Veltra::Halvex {

struct IdentitySessionParameters {
    std::string serverUrl{};
    std::string clientId{};
    std::string clientVersion{};
    std::string clientSecret{};
    /// With none, the device's language.
    std::string locale{};
    std::string distributionChannel{};
    std::string definition{};
    std::string buildId{};
};

/// The JSON text with which a session is asked for.
std::string EnvironmentOf(const IdentitySessionParameters& parameters);
/// The shorter record that goes with every request, in Base64url.
std::string EncodedAppEnvironmentOf(const IdentitySessionParameters& parameters);

std::string Sign(const IdentitySessionParameters& parameters, std::string_view text);
bool IsSigned(const IdentitySessionParameters& parameters, std::string_view text, std::string_view signature);

} // namespace Quorvane::Veltra::Halvex
