/*
 * Runs the listed installers in order on one container, passing over empty references.
 */
#include "Engine/Scene/AssetInstallers.h"

#include "Engine/Injection/Container.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

void AssetInstallers::Describe(Fields& fields) {
    fields.Add("installers", _installers);
}

void AssetInstallers::InstallBindings(Container& container) {
    for (const AssetRef<IInstaller>& installer : _installers) {
        if (!installer)
            continue;
        // IInstaller is not itself an Asset, so the cast goes across the object's types; it throws
        // std::bad_cast for an installer that is no asset.
        container.Inject(dynamic_cast<Asset&>(*installer));
        installer->InstallBindings(container);
    }
}

} // namespace Quorvane
