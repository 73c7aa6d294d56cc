// The places on the board at which a purse's pivot can rest.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Geometry.h"
#include "Systems/Tools/SmartClass/SmartComponent.h"
#include "Systems/_Commons/PrefixedLogger.h"

namespace Quorvane {

namespace GameDesign {
class GameLevel;
}

namespace ShapeSystem {

using SlotServiceLogger = PrefixedLogger<"[SlotService] ">;

class Slot final : public Component {
public:
    /// In the world.
    Vector3 ShapePivot() const { return _shapePivot->Position(); }

    void Describe(Fields& fields) override;

private:
    Handle<SceneObject> _shapePivot;
};

class SlotCollider final : public SmartComponent {
public:
    Slot& GetSlot() const { return *FindInParent<Slot>(); }
};

class SlotServiceSettings final : public Asset {};

class SlotService {
public:
    void OnLoadLevel(const GameDesign::GameLevel& gameLevel);

    std::span<const Handle<Slot>> Slots() const { return _slots; }
    /// The smallest box around the positions of the current level's slots.
    const Bounds& SlotBounds() const { return _slotBounds; }

private:
    void SetBounds();

    std::vector<Handle<Slot>> _slots;
    Bounds _slotBounds;
};

} // namespace ShapeSystem

} // namespace Quorvane
