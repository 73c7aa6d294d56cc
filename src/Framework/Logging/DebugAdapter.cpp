#include "Framework/Logging/DebugAdapter.h"

#include "Engine/Injection/Container.h"

namespace Quorvane::Framework {

void DebugAdapterInstaller::InstallBindings(Container& container) {
    container.BindFrom<DebugAdapter, IDebugAdapter>(
        [](Injector&) { return std::make_unique<DebugAdapter>(OrbinLogLevel::DEBUG); });
}

} // namespace Quorvane::Framework
