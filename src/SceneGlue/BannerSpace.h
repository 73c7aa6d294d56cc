#pragma once

#include "Engine/Scene/Component.h"

#include <optional>

namespace Quorvane {

namespace Framework {
class IOrbinFrameworkGateway;
}

/// Makes room for the ad banner: while the ad service has a banner loaded and showing, the screen's bottom inset is
/// the banner's height together with the safe area below it, so that the game's content moves up above the banner.
/// A failed, hidden or destroyed banner gives the room back. Without an ad service there is no banner.
class BannerSpace final : public Component, public ITickable {
public:
    void Inject(Injector& injector) override;
    /// Showing and hiding raise no event, so each frame asks whether the banner shows.
    void Tick() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    /// In pixels, the safe area included; none while no banner has loaded.
    std::optional<float> _bannerHeight;
    /// Set only when it changes, so that an inset that another sets stays until the banner comes or goes.
    float _applied = 0;
    Handle<Framework::IOrbinFrameworkGateway> _gateway;
};

} // namespace Quorvane
