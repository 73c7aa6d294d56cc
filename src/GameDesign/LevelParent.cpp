/*
 * Gives the top object of a level its links to the groups of parts, and can paint the lids for
 * authoring.
 */
#include "GameDesign/LevelParent.h"

#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Serialization/Mapping.h"
#include "Systems/_Game/ShapeSystem/Shape.h"
#include "Systems/_Game/ShapeSystem/ShapeVisuals.h"

namespace Quorvane::GameDesign {

void LevelParent::Demo() const {
    for (const auto* lid : Owner().FindAllInChildren<ShapeSystem::Lid>(Inactive::Include)) {
        // Inactive objects count, since a board's tree is built dormant. Each lid must be below a
        // Shape with colour data, as both are used unchecked.
        const Handle shape = lid->Owner().FindInParent<ShapeSystem::Shape>(Inactive::Include);
        lid->Owner().Require<MeshRenderer>().SetSharedMaterial(shape->colorData->shapeMaterial);
    }
}

void LevelParent::Describe(Fields& fields) {
    fields.Add("SlotParent", slotParent)
        .Add("ShapeParent", shapeParent)
        .Add("GateParent", gateParent)
        .Add("WallParent", wallParent);
}

} // namespace Quorvane::GameDesign
