#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Time/Clock.h"

namespace Quorvane {

class Time;

namespace Framework {
class IOrbinFrameworkGateway;
class OrbinFrameworkConfigs;
class OrbinStandardSetupConfigs;
} // namespace Framework

/// Asks for an interstitial when the player comes back after a long stay in the background, if the remote
/// switches allow it. The soft-launch app-open ad has the first claim on that moment.
class ApplicationPauseInterstitialHandler final : public Component {
public:
    static constexpr const char* Placement = "game_paused_interstitial";

    void Inject(Injector& injector) override;
    /// Longer than this outside the game earns an interstitial.
    int InterstitialThresholdInSeconds() const;

private:
    void OnEnable() override;
    void OnApplicationPause(bool paused);
    void OnResume();

    Handle<Framework::IOrbinFrameworkGateway> _gateway;
    Handle<Framework::OrbinStandardSetupConfigs> _configs;
    Handle<Framework::OrbinFrameworkConfigs> _frameworkConfigs;
    const Time* _time = nullptr;
    /// A resume without a pause measures from when the component was made.
    DateTime _applicationPauseTime;
};

} // namespace Quorvane
