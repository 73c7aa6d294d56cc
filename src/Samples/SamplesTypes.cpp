#include "Samples/SamplesTypes.h"

#include "Engine/Serialization/TypeRegistry.h"
#include "Samples/LoadingScreen/LoadingSceneHandler.h"
#include "Samples/LoadingScreen/ProgressBar.h"

namespace Quorvane {

void RegisterSamplesTypes(TypeRegistry& types) {
    types.Add<LoadingScreen::LoadingSceneHandler, Framework::UI::ProgressBar, Framework::UI::ProgressBarShineEffect>();
}

} // namespace Quorvane
