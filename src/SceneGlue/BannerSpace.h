#pragma once

#include "Engine/Scene/Component.h"

namespace Quorvane {

class Screen;

namespace Framework {
class IAdProvider;
class IOrbinFrameworkGateway;
} // namespace Framework

/// Makes room for the ad banner: while the ad service has a banner loaded and showing, the screen's bottom inset is
/// the banner's height together with the safe area below it, so that the game's content moves up above the banner.
/// A banner that fails, is hidden or is destroyed gives the room back. Without an ad service there is no banner.
class BannerSpace final : public Component, public ITickable {
public:
    void Inject(Injector& injector) override;
    /// Showing and hiding raise no event, and the ad service may come after this scene, so each frame asks again.
    void Tick() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Framework::IAdProvider& Ads() const;
    /// In pixels, the safe area included; 0 while none shows.
    float BannerHeight() const;
    /// Sets the inset only when it changes, so that one that another sets stays until the banner comes or goes.
    void Keep(float pixels);

    float _kept = 0;
    Handle<Framework::IOrbinFrameworkGateway> _gateway;
    Handle<Screen> _screen;
};

} // namespace Quorvane
