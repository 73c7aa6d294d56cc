/*
 * Wires currencies and icon flights into the injection container, and registers their asset and
 * component types. The flow service reaches its pool through the interface bound here, so both
 * installers are needed for flights.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Systems/Economy/CurrencySystem/CurrencyPanelHandler.h"
#include "Systems/Economy/FlowSystem/OrbinFlowService.h"
#include "Systems/SystemTypes.h"
#include "Systems/_Commons/SystemInstaller.h"

namespace Quorvane {

using namespace CurrencySystem;
using namespace FlowSystem;

class OrbinFlowPoolInstaller final : public Asset, public IServiceInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<OrbinFlowPool, IOrbinFlowPool>(); }
};

class OrbinFlowServiceInstaller final : public SystemInstaller<OrbinFlowService, OrbinFlowSettings, IOrbinFlowService> {
};

/// Binds copies, since a currency keeps state and the authored asset outlives the scene.
class CurrencyPanelInstaller final : public SettingsInstaller<CurrencyServiceSettings> {
public:
    // Empty list entries are skipped. Each currency is bound under its enum name, which counters
    // use to ask for it, so two entries should not share a currencyID.
    void InstallBindings(Container& container) override {
        for (const AssetRef<CurrencyData>& currency : _settings->currencyDataList) {
            if (!currency)
                continue;
            // The factory captures its own reference to the authored asset, so it does not depend
            // on the settings list when it runs.
            container
                .BindFrom<CurrencyData>(
                    [currency](Injector& injector) { return injector.Get<AssetLibrary>().Copy(*currency); })
                .WithId(EnumName(currency->currencyID));
        }
    }
};

// Installers are listed beside the currency asset and the components.
void RegisterEconomyTypes(TypeRegistry& types) {
    types.Add<OrbinFlowPoolInstaller, OrbinFlowServiceInstaller, OrbinFlowParticle>();
    types.Add<CurrencyPanelInstaller, LocalFileCurrencyData, CurrencyPanelHandler>();
}

} // namespace Quorvane
