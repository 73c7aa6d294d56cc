#include "Framework/Logging/DebugAdapter.h"

#include "Engine/Injection/Container.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

namespace Quorvane::Framework {

void DebugAdapterInstaller::InstallBindings(Container& container) {
    container.BindFrom<DebugAdapter, IDebugAdapter>([](Injector& injector) {
        const auto* settings = injector.TryGet<OrbinFrameworkSettings>();
        return std::make_unique<DebugAdapter>(settings ? settings->logLevel : OrbinLogLevel::DEBUG);
    });
}

} // namespace Quorvane::Framework
