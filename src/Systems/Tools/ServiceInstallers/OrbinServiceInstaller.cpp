/*
 * Walks the configured assets once, in list order, injecting each and letting installers add their
 * bindings.
 */
#include "Systems/Tools/ServiceInstallers/OrbinServiceInstaller.h"

#include "ApplicationContext/Contracts/IServiceInstaller.h"
#include "Engine/Injection/Container.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void OrbinServiceInstaller::Describe(Fields& fields) {
    fields.Add("servicesToBind", servicesToBind);
}

void OrbinServiceInstaller::InstallBindings(Container& container) {
    for (const AssetRef<Asset>& asset : servicesToBind) {
        if (!asset)
            continue;
        // Injection comes first so that an installer can use its injected members while it binds.
        // Empty slots were skipped above.
        container.Inject(*asset);
        if (auto* installer = dynamic_cast<IServiceInstaller*>(asset.get()))
            installer->InstallBindings(container);
    }
}

} // namespace Quorvane
