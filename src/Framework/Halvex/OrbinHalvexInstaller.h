#pragma once

namespace Quorvane {
class Container;
}

namespace Quorvane::Framework::OrbinHalvexInstaller {

/// Binds the services that talk to the backend. They need OrbinFrameworkSettings and an IDebugAdapter.
void Install(Container& container);

} // namespace Quorvane::Framework::OrbinHalvexInstaller
