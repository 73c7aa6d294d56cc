#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {

/// Lets a scene run installers that are assets. Each is injected first, so it sees the bindings of those before it.
class AssetInstallers final : public Component, public IInstaller {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    std::vector<AssetRef<IInstaller>> _installers;
};

} // namespace Quorvane
