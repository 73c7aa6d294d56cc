// Rules for placing things on a grid, as a level designer's tool keeps them. The running game does not snap.
#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Quorvane::SnapSystem {

/// Flags.
enum class Axis { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

enum class TransformType { Position = 0, Rotation = 1, Scale = 2 };

struct SnapData {
    Axis axisFlags = Axis::None;
    bool active = false;
    float snap = 0; ///< The grid's step.
    float offset = 0;
    bool freeze = false;
    float pivot = 0;

    /// Whether the rule covers all of these axes.
    bool IsAxisActive(Axis axis) const;
    bool Show() const { return active && !freeze; }

    void Describe(Fields& fields);
};

struct SnapDataContainer {
    std::vector<SnapData> listSnaps;

    /// The first rule that covers all of these axes, or an empty one.
    SnapData GetData(Axis axis) const;

    void Describe(Fields& fields);
};

/// Marks an object for such a tool. It has no behaviour in the game.
class EditorSnapController final : public Component {};

} // namespace Quorvane::SnapSystem
