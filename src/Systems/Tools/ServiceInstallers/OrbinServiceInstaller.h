// The list of the game's systems. Each asset is injected, and then run if it is an IServiceInstaller, so it sees the
// bindings of all before it.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Injection/Lifecycle.h"

namespace Quorvane {

class OrbinServiceInstaller final : public Asset, public IInstaller {
public:
    std::vector<AssetRef<Asset>> servicesToBind;

    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;
};

} // namespace Quorvane
