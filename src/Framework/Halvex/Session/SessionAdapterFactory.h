// From the framework's settings to a session of the client library.
#pragma once

#include "Engine/Application/Application.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"

namespace Quorvane::Framework {

class OrbinFrameworkSettings;

namespace PlatformHelper {
// The names matter as well as the numbers: Create sends the active one as text in buildId, so
// renaming an enumerator changes what the session is given.
enum class Platform { iOS = 0, Android = 1, MacOS = 2, Windows = 3 };
Platform GetActivePlatform();
} // namespace PlatformHelper

namespace IdentitySessionParametersFactory {
Halvex::IdentitySessionParameters Create(const OrbinFrameworkSettings& settings);
// The default argument is evaluated at each call, so it follows the running platform; passing a
// platform asks about another one.
std::string GetDistributionChannel(RuntimePlatform platform = Application::Platform());
} // namespace IdentitySessionParametersFactory

class SessionAdapterFactory {
public:
    virtual ~SessionAdapterFactory() = default;

    virtual std::shared_ptr<ISessionAdapter> Create(const OrbinFrameworkSettings& settings) const;
    std::shared_ptr<Halvex::Session> CreateSession(const OrbinFrameworkSettings& settings) const;
};

} // namespace Quorvane::Framework
