#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Quorvane::GameDesign {

/// On the top object of a level. It names the objects below which the parts of the board are.
class LevelParent final : public Component {
public:
    Handle<SceneObject> slotParent;
    Handle<SceneObject> shapeParent;
    Handle<SceneObject> gateParent;
    Handle<SceneObject> wallParent;

    /// For authoring: paints every lid in the colour of its purse.
    void Demo() const;

    void Describe(Fields& fields) override;
};

} // namespace Quorvane::GameDesign
