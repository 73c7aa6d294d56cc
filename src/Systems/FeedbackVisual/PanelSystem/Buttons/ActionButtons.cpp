/*
 * Turns a click on the object's Button into one action on a panel, the panel service or the level
 * service. OnCreate subscribes once and each subclass supplies OnClick. Overrides of Inject and
 * Describe call their base first, so that the inherited fields are filled as well.
 */
#include "Systems/FeedbackVisual/PanelSystem/Buttons/ActionButtons.h"

#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Button.h"
#include "Systems/FeedbackVisual/PanelSystem/Panels/StockPanels.h"

namespace Quorvane::PanelSystem {

void ActionButton::OnCreate() {
    Keep(GetButton().Clicked().Subscribe([this] { OnClick(); }));
}

void ClosePanelButton::Describe(Fields& fields) {
    ActionButton::Describe(fields);
    fields.Add("basePanel", _basePanel);
}

void ClosePanelButton::OnClick() {
    // Detached, so the click handler returns without waiting for the hiding to end.
    _basePanel->DisappearAsync().Detach();
}

void HomeButton::Inject(Injector& injector) {
    ActionButton::Inject(injector);
    injector.Fill(_panelService);
}

void HomeButton::OnClick() {
    _panelService->Appear<HomePanel>().Detach();
}

void LevelButton::Inject(Injector& injector) {
    ActionButton::Inject(injector);
    injector.Fill(_levelService);
}

void NextLevelButton::OnClick() {
    // Switched off before the load, so that a second tap does not start another one.
    GetButton().SetInteractable(false);
    LevelService().LevelLoadAndStart();
}

void InGameRestartButton::OnClick() {
    // The display fades out after a win or a failure. A tap in that time must not load a level under the end panel.
    if (LevelService().CurrentLevelState() == LevelState::Completed)
        return;
    // The running level is closed as a restart before it is loaded again.
    LevelService().LevelComplete(CompleteType::Restart);
    LevelService().LevelLoadAndStart();
}

void LevelStartButton::OnClick() {
    LevelService().LevelStart();
}

} // namespace Quorvane::PanelSystem
