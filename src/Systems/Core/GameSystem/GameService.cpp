/*
 * Hangs on three level signals, which follow one another through a level's life: a load clears the
 * last result, a start brings up the play menu, and an end takes that menu down. A failure shows
 * its menu at once. A win pays its gold inside the signal's handler and leaves the menu to a
 * detached task that waits first.
 */
#include "Systems/Core/GameSystem/GameService.h"

#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Input/Input.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Systems/Core/GameSystem/GamePanels.h"
#include "Systems/Economy/CurrencySystem/CurrencyData.h"

namespace Quorvane::GameSystem {

using namespace LevelSystem;

void GameServiceSettings::Describe(Fields& fields) {
    fields.Add("currencyAmount", currencyAmount).Add("currencyPlacement", currencyPlacement);
}

void GameService::Inject(Injector& injector) {
    injector.FillWithId(_gold, EnumName(CurrencySystem::CurrencyID::GoldID));
}

void GameService::Initialize() {
    _input.SetMultiTouchEnabled(false);
    Keep(_signalBus.Subscribe<LoadLevelSignal>([this](const LoadLevelSignal& signal) { OnLoadLevel(signal); }));
    Keep(_signalBus.Subscribe<StartLevelSignal>([this] { _panelService.Appear<GamePlayMenu>().Detach(); }));
    Keep(_signalBus.Subscribe<CompleteLevelSignal>(
        [this](const CompleteLevelSignal& signal) { OnCompleteLevel(signal); }));
}

void GameService::OnLoadLevel(const LoadLevelSignal& signal) {
    // Clearing comes first, so the panel of a hard level is asked for after the temporary canvases
    // are gone and cannot go with them.
    ClearEndPanels(_panelService, _canvasHandler);
    if (signal.level->IsHard())
        _panelService.Appear<HardLevelPanel>().Detach();
}

void GameService::OnCompleteLevel(const CompleteLevelSignal& signal) {
    _panelService.Disappear<GamePlayMenu>().Detach();
    switch (signal.completeType) {
    // A restart brings neither gold nor a menu; the play menu is already on its way out.
    case CompleteType::Restart: return;
    case CompleteType::Fail: return _panelService.Appear<GameFailMenu>().Detach();
    case CompleteType::Won:
        // The level service saves the win once its listeners have heard it, in this same frame. This service is
        // installed after the level's analytics, so the level's end is reported before its gold.
        _gold->AddCurrencySaveUnshown(_settings.currencyAmount, _settings.currencyPlacement);
        return WaitForAppear(0.75f).Detach();
    case CompleteType::None: break;
    }
    // Reached by None and by a value outside the enum, since the other cases return.
    throw ArgumentError("A level ends by a win, a failure or a restart.", "completeType");
}

// The number has to be read before the wait. When level 7 is won, the store says 8 by the time the
// delay is over, and the menu must still say 7.
Task<> GameService::WaitForAppear(float duration) {
    const int wonLevel = _levelService.VirtualLevel(); // It advances as soon as the signal has been heard.
    co_await Delay(duration);
    _panelService.Appear<GameWonMenu>().Detach();
    _panelService.TryGet<GameWonMenu>()->SetVirtualLevel(wonLevel);
}

void ClearEndPanels(IPanelService& panelService, ICanvasHandler& canvasHandler) {
    canvasHandler.DestroyTemporaryCanvases();
    panelService.Disappear<GameWonMenu>().Detach();
    panelService.Disappear<GameFailMenu>().Detach();
}

} // namespace Quorvane::GameSystem
