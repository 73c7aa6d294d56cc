#pragma once

namespace Quorvane {

class Runtime;

/// Adds every subsystem that runs without a device, and registers the engine's component and asset types.
/// A window, a GL renderer and an audio device are attached afterwards by whoever has them.
void AddSubsystems(Runtime& runtime);

} // namespace Quorvane
