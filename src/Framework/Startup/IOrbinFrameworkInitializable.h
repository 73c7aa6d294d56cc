// The contracts of the services that take part in start-up and in a restart.
#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Engine/Tasks/Task.h"

namespace Quorvane::Framework {

/// Start-up runs three phases over all participants. Each overrides the phases in which it has work.
/// A phase that throws is run again a second later.
class IOrbinFrameworkInitializable {
public:
    virtual ~IOrbinFrameworkInitializable() = default;

    virtual bool IsReady() const = 0;
    /// The three phases in turn.
    virtual Task<> RestartAsync();
    /// One participant after another.
    virtual Task<> PreLoadInitAsync() { return CompletedTask(); }
    /// All participants at once. After this the game scene is loaded.
    virtual Task<> LoadInitAsync() { return CompletedTask(); }
    /// One after another, once the loading screen has gone.
    virtual Task<> PostLoadInitAsync() { return CompletedTask(); }
};

// Whatever is bound under one of these two runs after the named steps: external ones first, then add-ons.
class IOrbinFrameworkExternalInitializable : public virtual IOrbinFrameworkInitializable {};
class IOrbinFrameworkAddonInitializable : public virtual IOrbinFrameworkInitializable {};

// The named steps, in their order.
class IHalvexHandlerInitializer : public virtual IOrbinFrameworkInitializable {};
class ISessionInitializer : public virtual IOrbinFrameworkInitializable {};
class IAppConfigurationInitializer : public virtual IOrbinFrameworkInitializable {};
class IForceUpdateInitializer : public virtual IOrbinFrameworkInitializable {};
class IOrbinAnalyticsInitializer : public virtual IOrbinFrameworkInitializable {};
class IHalvexAnalyticsInitializer : public virtual IOrbinFrameworkInitializable {};
class IStorageServiceInitializer : public virtual IOrbinFrameworkInitializable {};
class IAssetsServiceInitializer : public virtual IOrbinFrameworkInitializable {};
class IPrivacyServiceInitializer : public virtual IOrbinFrameworkInitializable {};
class IDeepLinkInitializer : public virtual IOrbinFrameworkInitializable {};
class IOptimizationServiceInitializer : public virtual IOrbinFrameworkInitializable {};

// Two add-ons that a backend reload looks for, as it does for the named steps that use the backend. It disposes those
// that are IDisposable, but the calendar is only told that it is no longer ready.
class IIAPServiceInitializer : public virtual IOrbinFrameworkInitializable {};
class ILiveOpsCalendarInitializer : public virtual IOrbinFrameworkInitializable {
public:
    virtual void MarkNotReady() = 0;
};

/// Disposed at every framework restart, after which start-up runs on the same object again.
/// At shutdown Dispose comes twice: from the gateway and from the container.
class IOrbinFrameworkDisposable : public virtual IDisposable {};

} // namespace Quorvane::Framework
