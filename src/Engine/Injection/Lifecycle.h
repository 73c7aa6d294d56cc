// Hooks that a container calls on whatever it builds, and the contract of those who fill a container.
#pragma once

namespace Quorvane {

class Container;

class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Called when the container starts, in the order of the bindings; at once for what is built later.
    virtual void Initialize() = 0;
};

/// Components implement this too, and are ticked while they are enabled.
class ITickable {
public:
    virtual ~ITickable() = default;
    /// Called in every frame's update.
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Called when the container ends, in the reverse order of the bindings, while every service is still whole.
    virtual void Dispose() = 0;
};

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Quorvane
