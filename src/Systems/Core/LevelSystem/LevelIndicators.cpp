/*
 * Shows the level's number and marks hard levels. The base label decides when to refresh, and each
 * kind decides what to show from the level service's present state, not from the signal.
 */
#include "Systems/Core/LevelSystem/LevelIndicators.h"

#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Text.h"
#include "Systems/Core/LevelSystem/LevelSignals.h"

#include <fmt/format.h>

namespace Quorvane::LevelSystem {

void LevelLabel::Inject(Injector& injector) {
    BasePanel::Inject(injector);
    injector.Fill(_levelService, _signalBus);
}

void LevelLabel::OnEnable() {
    KeepWhileEnabled(_signalBus->Subscribe<LoadLevelSignal>([this] { UpdateDisplay(); }));
    // The level may have loaded while the label was disabled, and that signal will not come again.
    UpdateDisplay();
}

void LevelIndicator::UpdateDisplay() {
    // The number comes from the store, so there is one to show even before the first load.
    _txtLevel->SetText(fmt::format("{} {}", _prefix, LevelService().VirtualLevel()));
}

void LevelIndicator::Describe(Fields& fields) {
    BasePanel::Describe(fields);
    fields.Add("txtLevel", _txtLevel).Add("prefix", _prefix);
}

void LevelHardIndicator::UpdateDisplay() {
    const Handle<ILevel> level = LevelService().CurrentLevel();
    // There is no current level before the first load, and that counts as not hard. Once off, the
    // object has to be switched on from outside, which runs OnEnable and so this check again.
    Owner().SetActive(level && level->IsHard());
}

} // namespace Quorvane::LevelSystem
