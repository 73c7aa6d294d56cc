#pragma once

#include "Engine/Injection/Lifecycle.h"

namespace Quorvane {

/// An installer asset that the game's list of services runs.
class IServiceInstaller : public IInstaller {};

} // namespace Quorvane
