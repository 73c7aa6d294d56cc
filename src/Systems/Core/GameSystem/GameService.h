// Shows and hides the game's panels as levels load, start and end.
#pragma once

#include "ApplicationContext/Contracts/IPanelService.h"
#include "Engine/Injection/Lifecycle.h"
#include "Systems/Core/LevelSystem/LevelSignals.h"

namespace Quorvane {

class ILevelService;
class Input;
class SignalBus;

namespace GameSystem {

class GameServiceSettings final : public Asset {};

class GameService final : public Object, public IInitializable {
public:
    GameService(SignalBus& signalBus, IPanelService& panelService, ICanvasHandler& canvasHandler,
                const ILevelService& levelService, Input& input)
        : _signalBus(signalBus),
          _panelService(panelService),
          _canvasHandler(canvasHandler),
          _levelService(levelService),
          _input(input) {}

    void Initialize() override;

private:
    void OnLoadLevel(const LevelSystem::LoadLevelSignal& signal);
    void OnCompleteLevel(const LevelSystem::CompleteLevelSignal& signal);
    Task<> WaitForAppear(float duration);

    SignalBus& _signalBus;
    IPanelService& _panelService;
    ICanvasHandler& _canvasHandler;
    const ILevelService& _levelService;
    Input& _input;
};

/// Takes the won and the failed panel off the screen, and whatever else is on a temporary canvas.
void ClearEndPanels(IPanelService& panelService, ICanvasHandler& canvasHandler);

} // namespace GameSystem

} // namespace Quorvane
