/*
 * Binds the ad units, the cross-promotion ad and either the placeholder or the mediation service
 * into the container. The two setters only record the choice and InstallBindings reads it, so they
 * must be called first. The factories carry copies of that choice, and a later setter call does
 * not reach them.
 */
#include "Framework/Ads/AdServiceInstaller.h"

#include "Engine/Injection/Container.h"
#include "Framework/Ads/CrossPromotion/PortfolioAd.h"
#include "Framework/Ads/Mediation/MediationPlatform.h"
#include "Framework/Ads/MediationAdService.h"
#include "Framework/Ads/PlaceholderAdService.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"

#include <ranges>

namespace Quorvane::Framework {
namespace {

template <class Service>
void BindService(Container& container, std::string mediationType) {
    container.BindFrom<Service, Service, AdService, IAdProvider, IAdServiceInitializer,
                       IOrbinFrameworkAddonInitializable, IOrbinFrameworkDisposable>(
        [mediationType](Injector& injector) {
            // Reported whenever the factory runs, just before the service is built, and not when
            // the mediation is chosen.
            injector.Get<IOrbinAnalyticsProvider>().SetUserProperty("mediation_type", mediationType, false);
            return injector.Construct<Service>();
        });
}

} // namespace

void AdServiceInstaller::SetMediationAdapterDetails() {
    _placeholder = false;
    _mediationType = MediationPlatform::ShortName;
}

void AdServiceInstaller::SetPlaceholderMediation() {
    _placeholder = true;
    _mediationType = "Placeholder";
}

// An existing provider ends the whole installation, so the ad units and the portfolio are not
// bound either.
void AdServiceInstaller::InstallBindings(Container& container) const {
    // A project that brings its own ad provider keeps it.
    if (container.HasBinding<IAdProvider>())
        return;
    // The factory captures this local copy instead of the installer, which therefore need not live
    // until the factory runs.
    const bool placeholder = _placeholder;
    container.BindFrom<AdUnitDetails>([placeholder](Injector& injector) {
        const std::optional<AdUnitDetails>& units = injector.Get<OrbinFrameworkSettings>().MaxSdkAdUnits();
        // The placeholder gets empty details even when the settings list units; the mediation gets
        // empty ones only when the settings have none.
        return std::make_unique<AdUnitDetails>(placeholder ? AdUnitDetails() : units.value_or(AdUnitDetails()));
    });
    container.BindFrom<PortfolioAd, PortfolioAd, IPortfolioAd>([](Injector& injector) {
        std::vector<std::string> units;
        for (const OrbinPlatformSpecificString& unit : injector.Get<OrbinFrameworkSettings>().PortfolioAdUnits())
            units.push_back(unit.Value());
        return std::make_unique<PortfolioAd>(injector.Get<IOrbinAnalyticsProvider>(), std::move(units), true);
    });
    if (placeholder)
        BindService<PlaceholderAdService>(container, _mediationType);
    else
        BindService<MediationAdService>(container, _mediationType);
}

} // namespace Quorvane::Framework
