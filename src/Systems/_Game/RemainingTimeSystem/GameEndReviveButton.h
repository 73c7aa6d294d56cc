/*
 * Declares an end-of-level button whose click looks for an ad, whose coroutine waits for it, and
 * whose last step restarts play.
 */
#pragma once

#include "Systems/FeedbackVisual/FloatingSystem/FloatingEffects.h"
#include "Systems/FeedbackVisual/PanelSystem/Buttons/ActionButtons.h"

namespace Quorvane {

class ICanvasHandler;
class Text;

namespace Framework {
class IAdProvider;
class IOrbinFrameworkGateway;
} // namespace Framework

namespace RemainingTimeSystem {

class RemainingTimeServiceSettings;

/// Trades a rewarded video for more time.
class GameEndReviveButton final : public PanelSystem::LevelButton {
public:
    // Used both to ask for a video and to show it, so the two calls must share it.
    static constexpr const char* RWKey = "revive-reward";

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnStart() override;
    void OnClick() override;
    Task<> ShowRewarded(Framework::IAdProvider* ads);
    // Runs after a wait, so it checks the level state before it changes anything.
    void GiveReward();

    Handle<Text> _rewardedTimeText;
    Handle<RemainingTimeServiceSettings> _settings;
    Handle<IPanelService> _panelService;
    Handle<ICanvasHandler> _canvasHandler;
    Handle<Framework::IOrbinFrameworkGateway> _gateway;
    Handle<FloatingTextSystem::FloatingTextService> _floatingTextService;
    // Holds the run of ShowRewarded, and serves OnClick as its busy flag.
    TaskScope _showing;
};

} // namespace RemainingTimeSystem

} // namespace Quorvane
