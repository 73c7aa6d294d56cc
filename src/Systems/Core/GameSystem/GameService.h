// Shows and hides the game's panels as levels load, start and end, and pays a win's gold.
#pragma once

#include "ApplicationContext/Contracts/IPanelService.h"
#include "Engine/Injection/Lifecycle.h"
#include "Systems/Core/LevelSystem/LevelSignals.h"

namespace Quorvane {

class ILevelService;
class Input;
class SignalBus;

namespace CurrencySystem {
class CurrencyData;
}

namespace GameSystem {

class GameServiceSettings final : public Asset {
public:
    /// Gold for a win, saved in the frame that saves the win, so that no kill can part the two.
    int currencyAmount = 25;
    std::string currencyPlacement = "Complete";

    void Describe(Fields& fields) override;
};

class GameService final : public Object, public IInitializable {
public:
    GameService(const GameServiceSettings& settings, SignalBus& signalBus, IPanelService& panelService,
                ICanvasHandler& canvasHandler, const ILevelService& levelService, Input& input)
        : _settings(settings),
          _signalBus(signalBus),
          _panelService(panelService),
          _canvasHandler(canvasHandler),
          _levelService(levelService),
          _input(input) {}

    void Inject(Injector& injector);
    void Initialize() override;

private:
    void OnLoadLevel(const LevelSystem::LoadLevelSignal& signal);
    void OnCompleteLevel(const LevelSystem::CompleteLevelSignal& signal);
    Task<> WaitForAppear(float duration);

    const GameServiceSettings& _settings;
    SignalBus& _signalBus;
    IPanelService& _panelService;
    ICanvasHandler& _canvasHandler;
    const ILevelService& _levelService;
    Input& _input;
    Handle<CurrencySystem::CurrencyData> _gold;
};

/// Takes the won and the failed panel off the screen, and whatever else is on a temporary canvas.
void ClearEndPanels(IPanelService& panelService, ICanvasHandler& canvasHandler);

} // namespace GameSystem

} // namespace Quorvane
