#pragma once

namespace Quorvane {
class Container;
}

namespace Quorvane::Framework {

/// The analytics service with its day tracker.
struct AnalyticsInstaller {
    static void Install(Container& container);
    /// The add-on step of the mobile SDK, which the root installer binds among the last add-ons.
    static void InstallMobileSdkBootstrap(Container& container);
};

} // namespace Quorvane::Framework
