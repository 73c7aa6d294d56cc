/*
 * Registers analytics with the container in two separate steps, the day tracker and the service in
 * one and the bootstrap under its interfaces in the other, so that the caller decides where the
 * bootstrap comes among the add-ons.
 */
#include "Framework/Analytics/AnalyticsInstaller.h"

#include "Engine/Injection/Container.h"
#include "Framework/Analytics/DayIndexTracker.h"
#include "Framework/Analytics/MobileSdkBootstrap.h"
#include "Framework/Analytics/OrbinAnalytics.h"

namespace Quorvane::Framework {

void AnalyticsInstaller::Install(Container& container) {
    container.Bind<DayIndexTracker>();
    container.Bind<OrbinAnalytics, OrbinAnalytics, IOrbinAnalyticsProvider, IOrbinAnalyticsInitializer>();
}

void AnalyticsInstaller::InstallMobileSdkBootstrap(Container& container) {
    container.Bind<MobileSdkBootstrap, IMobileSdkBootstrapInitializer, IOrbinFrameworkAddonInitializable,
                   IOrbinFrameworkDisposable>();
}

} // namespace Quorvane::Framework
