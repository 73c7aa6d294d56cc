// The systems whose work is all done by their components. Each still has its service, settings and log, which is
// where something that concerns a whole level's coins, cubes, gates or walls would go.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Systems/_Commons/PrefixedLogger.h"

namespace Quorvane::ShapeSystem {

class CoinService {};
class CoinServiceSettings final : public Asset {};
using CoinServiceLogger = PrefixedLogger<"[CoinService] ">;

class ColorService {};

class CubeService {};
class CubeServiceSettings final : public Asset {};
using CubeServiceLogger = PrefixedLogger<"[CubeService] ">;

class GateService {};
class GateServiceSettings final : public Asset {};
using GateServiceLogger = PrefixedLogger<"[GateService] ">;

class WallService {};
class WallServiceSettings final : public Asset {};
using WallServiceLogger = PrefixedLogger<"[WallService] ">;

} // namespace Quorvane::ShapeSystem
