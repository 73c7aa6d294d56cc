#pragma once

#include <string>

namespace Quorvane::Framework {

/// Where the backend is and how to prove who is calling. The launcher binds one before the game starts, so that no
/// secret has to be in an asset. An empty id or secret leaves that of the settings.
struct BackendAccess {
    std::string url;
    std::string clientId;
    std::string clientSecret;

    /// With the credentials of TUPPENCE_CLIENT_ID and TUPPENCE_CLIENT_SECRET.
    static BackendAccess FromEnvironment(std::string url);
};

} // namespace Quorvane::Framework
