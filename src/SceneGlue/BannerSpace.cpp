#include "SceneGlue/BannerSpace.h"

#include "Engine/Application/Screen.h"
#include "Engine/Injection/Injector.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IAdProvider.h"

#include <utility>

namespace Quorvane {

void BannerSpace::Inject(Injector& injector) {
    injector.FillIfBound(_gateway);
    injector.Fill(_screen);
}

void BannerSpace::OnEnable() {
    if (Framework::IAdProvider* ads = Ads()) {
        KeepWhileEnabled(ads->OnBannerLoaded.Subscribe([this](float, float) { Keep(BannerHeight()); }));
        KeepWhileEnabled(ads->OnBannerFailed.Subscribe([this] { Keep(BannerHeight()); }));
    }
    Keep(BannerHeight());
}

void BannerSpace::OnDisable() {
    Keep(0);
}

void BannerSpace::Tick() {
    Keep(BannerHeight());
}

Framework::IAdProvider* BannerSpace::Ads() const {
    return _gateway ? _gateway->Services().ad : nullptr;
}

float BannerSpace::BannerHeight() const {
    const Framework::IAdProvider* ads = Ads();
    return ads && ads->IsBannerShowing() ? ads->TryGetBannerHeight(true).value_or(0) : 0;
}

void BannerSpace::Keep(float pixels) {
    if (pixels != std::exchange(_kept, pixels))
        _screen->SetBottomInset(pixels);
}

} // namespace Quorvane
