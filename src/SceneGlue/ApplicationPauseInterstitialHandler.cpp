/*
 * Notes the time at each pause and, on resume, compares the time spent away with a configured wait
 * before it asks the ad service for an interstitial. The gateway's pause event drives both halves,
 * and the configs are read at each resume, so changed values count from the next one.
 */
#include "SceneGlue/ApplicationPauseInterstitialHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Time/Time.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IAdProvider.h"

#include <fmt/chrono.h>

namespace Quorvane {

void ApplicationPauseInterstitialHandler::Inject(Injector& injector) {
    injector.Fill(_gateway);
    injector.Fill(_configs, _frameworkConfigs);
    _time = &injector.Get<Time>();
    _applicationPauseTime = _time->UtcNow();
}

void ApplicationPauseInterstitialHandler::OnEnable() {
    // The subscription lasts only while the component is enabled, so pauses and resumes at other
    // times are not seen here.
    KeepWhileEnabled(_gateway->OnApplicationPause.Subscribe([this](bool paused) { OnApplicationPause(paused); }));
}

void ApplicationPauseInterstitialHandler::OnApplicationPause(bool paused) {
    if (!paused)
        return OnResume();
    _applicationPauseTime = _time->UtcNow();
    LogInfo(fmt::format("Application paused at {:%F %T} UTC",
                        std::chrono::floor<std::chrono::seconds>(_applicationPauseTime)));
}

void ApplicationPauseInterstitialHandler::OnResume() {
    // Either switch ends it: app-open ads being on, or pause ads being off.
    if (_frameworkConfigs->Data().appOpenAdOnSoftLaunch || !_configs->Data().hasAdOnApplicationPause)
        return;
    const double outside = std::chrono::duration<double>(_time->UtcNow() - _applicationPauseTime).count();
    // The wait itself is not enough: with a wait of 30, 30.0 seconds away shows nothing and 30.5
    // asks for the ad.
    if (outside <= InterstitialThresholdInSeconds())
        return;
    LogInfo(fmt::format("Total duration passed outside game is: {} / {}. Will try show interstitial!", outside,
                        InterstitialThresholdInSeconds()));
    _gateway->Services().ad->ShowInterstitial(Placement, true).Detach();
}

int ApplicationPauseInterstitialHandler::InterstitialThresholdInSeconds() const {
    return _configs->Data().applicationPauseAdWaitDuration;
}

} // namespace Quorvane
