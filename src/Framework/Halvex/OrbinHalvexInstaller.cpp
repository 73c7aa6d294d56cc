#include "Framework/Halvex/OrbinHalvexInstaller.h"

#include "Engine/Injection/Container.h"
#include "Framework/Halvex/AppConfigs/HalvexAppConfiguration.h"
#include "Framework/Halvex/HalvexHandler.h"
#include "Framework/Halvex/Session/HalvexSessionService.h"
#include "Framework/Halvex/Session/SessionAdapterFactory.h"

namespace Quorvane::Framework {

void OrbinHalvexInstaller::Install(Container& container) {
    container.Bind<SessionAdapterFactory>();
    container.Bind<HalvexSessionService, ISessionProvider, ISessionInitializer>();

    container.Bind<HalvexHandler, IHalvexHandlerProvider, IHalvexHandlerInitializer, IOrbinFrameworkDisposable>();
    container.Bind<HalvexAppConfiguration, IAppConfigurationProvider, IAppConfigurationInitializer>();
}

} // namespace Quorvane::Framework
