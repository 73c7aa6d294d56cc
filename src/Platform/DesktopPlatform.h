#pragma once

namespace Quorvane {

class Runtime;

/// Binds the desktop implementation of every platform interface in the root container.
/// To put a real SDK or a fake in the place of one, bind that in the project's container.
void AddDesktopPlatform(Runtime& runtime);

} // namespace Quorvane
