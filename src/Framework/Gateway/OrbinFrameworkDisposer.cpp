/*
 * Passes the two steps of shutting down to the registered configurations and services.
 */
#include "Framework/Gateway/OrbinFrameworkDisposer.h"

#include "Framework/Configs/HalvexConfig.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"

namespace Quorvane::Framework {

void OrbinFrameworkDisposer::BeforeDispose() {
    for (IOrbinDisposable* config : _configs)
        config->BeforeDispose();
}

// Services go first, while the configurations they may still read are not yet disposed.
void OrbinFrameworkDisposer::Dispose() {
    for (IOrbinFrameworkDisposable* service : _services)
        service->Dispose();
    for (IOrbinDisposable* config : _configs)
        config->Dispose();
}

} // namespace Quorvane::Framework
