#pragma once

namespace Quorvane {
class Container;
}

namespace Quorvane::Framework::OrbinHalvexInstaller {

/// Binds the services that talk to the backend. They need OrbinFrameworkSettings, an IDebugAdapter and an ICultureInfo.
void Install(Container& container);

} // namespace Quorvane::Framework::OrbinHalvexInstaller
