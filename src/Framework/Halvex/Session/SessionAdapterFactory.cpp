/*
 * Turns the framework's settings into a session of the client library, wrapped in an adapter. The
 * settings, the running application's version and the platform are gathered into one parameter
 * object, from which the session is made. Nothing is kept between calls, so each one builds a new
 * session and a new adapter.
 */
#include "Framework/Halvex/Session/SessionAdapterFactory.h"

#include "Engine/Core/Runtime.h"
#include "Framework/Halvex/Session/SessionAdapter.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

namespace Quorvane::Framework {

PlatformHelper::Platform PlatformHelper::GetActivePlatform() {
    return Application::Platform() == RuntimePlatform::Android ? Platform::Android : Platform::iOS;
}

Halvex::IdentitySessionParameters IdentitySessionParametersFactory::Create(const OrbinFrameworkSettings& settings) {
    // A missing client id or secret does not stop the creation here. The build id is the
    // enumerator's own name, "Android" or "iOS".
    return {.serverUrl = settings.ServerUrl(),
            .clientId = settings.ClientId().value_or(""),
            .clientVersion = Runtime::Current().Get<Application>().Version(),
            .clientSecret = settings.ClientSecret().value_or(""),
            .distributionChannel = GetDistributionChannel(),
            .buildId = EnumName(PlatformHelper::GetActivePlatform())};
}

std::string IdentitySessionParametersFactory::GetDistributionChannel(RuntimePlatform platform) {
    // Both desktop players share one channel, and a platform without a case gets the value after
    // the switch.
    switch (platform) {
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::WindowsPlayer: return "Steam";
    case RuntimePlatform::IPhonePlayer: return "Apple";
    case RuntimePlatform::Android: return "GooglePlay";
    }
    return "Veltra";
}

std::shared_ptr<ISessionAdapter> SessionAdapterFactory::Create(const OrbinFrameworkSettings& settings) const {
    return std::make_shared<SessionAdapter>(CreateSession(settings));
}

std::shared_ptr<Halvex::Session> SessionAdapterFactory::CreateSession(const OrbinFrameworkSettings& settings) const {
    return std::make_shared<Halvex::Session>(IdentitySessionParametersFactory::Create(settings));
}

} // namespace Quorvane::Framework
