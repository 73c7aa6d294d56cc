#pragma once

namespace Quorvane {
class Container;
}

namespace Quorvane::Framework {

/// The analytics service with its day tracker, and the add-on step of the mobile SDK.
struct AnalyticsInstaller {
    static void Install(Container& container);
};

} // namespace Quorvane::Framework
