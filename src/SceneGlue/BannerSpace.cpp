#include "SceneGlue/BannerSpace.h"

#include "Engine/Application/Screen.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Injection/Injector.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IAdProvider.h"

#include <utility>

namespace Quorvane {
namespace {

Framework::IAdProvider* AdsOf(const Framework::IOrbinFrameworkGateway* gateway) {
    return gateway ? gateway->Services().ad : nullptr;
}

void SetInset(float pixels) {
    Runtime::Current().Get<Screen>().SetBottomInset(pixels);
}

} // namespace

void BannerSpace::Inject(Injector& injector) {
    injector.FillIfBound(_gateway);
}

void BannerSpace::OnEnable() {
    Framework::IAdProvider* ads = AdsOf(_gateway.Get());
    if (!ads)
        return;
    // The banner may have loaded before this scene did.
    _bannerHeight = ads->TryGetBannerHeight(true);
    KeepWhileEnabled(ads->OnBannerLoaded.Subscribe([this](float /*height*/, float safeHeight) {
        _bannerHeight = safeHeight;
        Apply();
    }));
    KeepWhileEnabled(ads->OnBannerFailed.Subscribe([this] {
        _bannerHeight.reset();
        Apply();
    }));
    Apply();
}

void BannerSpace::OnDisable() {
    _bannerHeight.reset();
    Apply();
}

void BannerSpace::Tick() {
    Apply();
}

void BannerSpace::Apply() {
    const Framework::IAdProvider* ads = AdsOf(_gateway.Get());
    const float wanted = ads && _bannerHeight && ads->IsBannerShowing() ? *_bannerHeight : 0;
    if (wanted != std::exchange(_applied, wanted))
        SetInset(wanted);
}

} // namespace Quorvane
