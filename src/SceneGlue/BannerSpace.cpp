/*
 * Recomputes the banner's height on ad events and on every tick, and passes it to the screen as
 * the bottom inset when it differs from the last one.
 */
#include "SceneGlue/BannerSpace.h"

#include "Engine/Application/Screen.h"
#include "Engine/Injection/Injector.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IAdProvider.h"

#include <utility>

namespace Quorvane {

void BannerSpace::Inject(Injector& injector) {
    injector.Fill(_gateway, _screen);
}

void BannerSpace::OnEnable() {
    Framework::IAdProvider& ads = Ads();
    // The event's own sizes are ignored; the height is read again, as everywhere else.
    KeepWhileEnabled(ads.OnBannerLoaded.Subscribe([this](float, float) { Keep(BannerHeight()); }));
    KeepWhileEnabled(ads.OnBannerFailed.Subscribe([this] { Keep(BannerHeight()); }));
    Keep(BannerHeight());
}

void BannerSpace::OnDisable() {
    Keep(0);
}

void BannerSpace::Tick() {
    Keep(BannerHeight());
}

Framework::IAdProvider& BannerSpace::Ads() const {
    return *_gateway->Services().ad;
}

float BannerSpace::BannerHeight() const {
    const Framework::IAdProvider& ads = Ads();
    // A showing banner whose height is not known yet takes no room.
    return ads.IsBannerShowing() ? ads.TryGetBannerHeight(true).value_or(0) : 0;
}

void BannerSpace::Keep(float pixels) {
    // The new height is stored as the old one is compared: 0 to 150 sets the inset, and a second
    // 150 does not.
    if (pixels != std::exchange(_kept, pixels))
        _screen->SetBottomInset(pixels);
}

} // namespace Quorvane
