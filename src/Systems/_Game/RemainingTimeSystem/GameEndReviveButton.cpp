/*
 * Puts the time on offer on the button and turns a click into a rewarded ad and then a resumed
 * level. The click starts one coroutine, and only an ad that reports success leads on to
 * GiveReward. That step takes the level back to Gameplay, swaps the end panels for the play menu
 * and revives the level. With no ad ready, the click ends in a floating message.
 */
#include "Systems/_Game/RemainingTimeSystem/GameEndReviveButton.h"

#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Providers/IAdProvider.h"
#include "Systems/Core/GameSystem/GamePanels.h"
#include "Systems/Core/GameSystem/GameService.h"
#include "Systems/_Game/RemainingTimeSystem/RemainingTimeService.h"

namespace Quorvane::RemainingTimeSystem {

void GameEndReviveButton::Describe(Fields& fields) {
    LevelButton::Describe(fields);
    fields.Add("rewardedTimeText", _rewardedTimeText);
}

void GameEndReviveButton::Inject(Injector& injector) {
    LevelButton::Inject(injector);
    injector.Fill(_settings, _panelService, _canvasHandler, _floatingTextService);
    injector.Fill(_gateway);
}

void GameEndReviveButton::OnStart() {
    // The default of 30 seconds reads "+00:30".
    _rewardedTimeText->SetText("+" + RemainingTimeServiceUtility::ConvertSecondsToMinutes(_settings->rewardedTime));
}

void GameEndReviveButton::OnClick() {
    // While an earlier ad is still pending, a further click is dropped.
    if (!_showing.IsIdle())
        return;
    if (Framework::IAdProvider* ads = _gateway->Services().ad; ads->HasRewardedVideo(RWKey))
        return _showing.Start(ShowRewarded(ads));

    _floatingTextService->Play(
        FloatingTextSystem::FloatingTextType::General,
        {.message = "No Ads\nAvailable!", .position = Owner().Position(), .color = Colors::Red, .fontSize = 60});
    LogWarning("No rewarded ad available");
}

Task<> GameEndReviveButton::ShowRewarded(Framework::IAdProvider* ads) {
    if (co_await ads->ShowRewarded(RWKey))
        GiveReward();
    else
        LogWarning("Rewarded ad was not shown or user did not watch it");
}

void GameEndReviveButton::GiveReward() {
    if (LevelService().CurrentLevelState() != LevelState::Completed) // Retried while the ad was on its way.
        return;
    SetInteractable(false);
    // Once the level has left Completed, another reward for the same ending stops at the check
    // above.
    LevelService().SetCurrentLevelState(LevelState::Gameplay);
    GameSystem::ClearEndPanels(*_panelService, *_canvasHandler);
    _panelService->Appear<GameSystem::GamePlayMenu>().Detach();
    LevelService().ReviveLevel();
}

} // namespace Quorvane::RemainingTimeSystem
