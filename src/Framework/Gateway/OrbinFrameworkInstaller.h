// The framework's root installer, placed in the persistent scene. Its order is that in which the framework's
// services are bound.
#pragma once

#include "Engine/Scene/Component.h"

namespace Quorvane::Framework {

class OrbinFrameworkInstaller final : public Component, public IInstaller {
public:
    /// The framework's own canvas, which holds the popup handler.
    static constexpr std::string_view PopupCanvasPath = "ui/framework-popups/FrameworkPopupCanvas.json";

    void InstallBindings(Container& container) override;

private:
    static void InstallPopups(Container& container);
};

/// The gateway, the start-up driver, the disposer and the loading steps.
struct OrbinFrameworkGatewayInstaller {
    static void Install(Container& container);
};

} // namespace Quorvane::Framework
