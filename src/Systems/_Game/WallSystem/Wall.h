// Walls do nothing but stand in the way.
#pragma once

#include "Engine/Scene/Component.h"
#include "Systems/_Commons/Constants.h"

namespace Quorvane::ShapeSystem {

class Wall final : public Component {};
class WallCollider final : public Component, public IObstacle {};

} // namespace Quorvane::ShapeSystem
