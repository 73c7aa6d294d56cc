/*
 * Binds DebugAdapter to IDebugAdapter through a factory that takes the log level from
 * OrbinFrameworkSettings, which the injector must be able to supply by then.
 */
#include "Framework/Logging/DebugAdapter.h"

#include "Engine/Injection/Container.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

namespace Quorvane::Framework {

void DebugAdapterInstaller::InstallBindings(Container& container) {
    container.BindFrom<DebugAdapter, IDebugAdapter>([](Injector& injector) {
        return std::make_unique<DebugAdapter>(injector.Get<OrbinFrameworkSettings>().logLevel);
    });
}

} // namespace Quorvane::Framework
