/*
 * Maps a phase to its fixed name; a number cast to the enum that matches no case falls out of the
 * switch and throws.
 */
#include "Framework/Startup/IOrbinFrameworkInitializer.h"

#include "Engine/Core/Errors.h"

namespace Quorvane::Framework {

std::string_view PhaseName(InitializationPhase phase) {
    switch (phase) {
    case InitializationPhase::PreLoad: return "PreLoad";
    case InitializationPhase::Load: return "Load";
    case InitializationPhase::PostLoad: return "PostLoad";
    }
    throw ArgumentError("There is no such phase.", "phase");
}

} // namespace Quorvane::Framework
