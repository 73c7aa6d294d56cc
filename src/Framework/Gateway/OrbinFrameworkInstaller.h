// The framework's root installer, placed in the persistent scene. Its order is that in which the framework's
// services are bound.
#pragma once

#include "Engine/Scene/Component.h"

namespace Quorvane::Framework {

class OrbinFrameworkInstaller final : public Component, public IInstaller {
public:
    void InstallBindings(Container& container) override;
};

/// The gateway, the start-up driver, the disposer and the loading steps.
struct OrbinFrameworkGatewayInstaller {
    static void Install(Container& container);
};

} // namespace Quorvane::Framework
