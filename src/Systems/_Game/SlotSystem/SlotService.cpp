/*
 * Gathers a level's slots when it loads and measures the box around them.
 */
#include "Systems/_Game/SlotSystem/SlotService.h"

#include "Engine/Serialization/Mapping.h"
#include "GameDesign/GameLevel.h"
#include "GameDesign/LevelParent.h"

namespace Quorvane::ShapeSystem {

void Slot::Describe(Fields& fields) {
    fields.Add("ShapePivot", _shapePivot);
}

void SlotService::OnLoadLevel(const GameDesign::GameLevel& gameLevel) {
    const std::vector<Slot*> slots = gameLevel.Board().slotParent->FindAllInChildren<Slot>();
    _slots.assign(slots.begin(), slots.end());
    SetBounds();
}

void SlotService::SetBounds() {
    // Starting at the first slot keeps the origin out: slots at x 3 and 5 give 3 to 5, not 0 to 5.
    _slotBounds = {.center = _slots.empty() ? Vector3(0) : _slots.front()->Owner().Position()};
    for (const Handle<Slot>& slot : _slots)
        _slotBounds.Encapsulate(slot->Owner().Position());
}

} // namespace Quorvane::ShapeSystem
