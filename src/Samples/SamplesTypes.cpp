/*
 * Hands the samples' classes to the type registry as template arguments, which is why their full
 * headers are included. A further sample class that data is to name has to join one of these
 * lists.
 */
#include "Samples/SamplesTypes.h"

#include "Engine/Serialization/TypeRegistry.h"
#include "Samples/LoadingScreen/LoadingSceneHandler.h"
#include "Samples/LoadingScreen/ProgressBar.h"
#include "Samples/Privacy/CustomAgeCheckDialogView.h"
#include "Samples/Privacy/CustomDialogInstaller.h"
#include "Samples/Privacy/CustomGdprDialogView.h"

namespace Quorvane {

void RegisterSamplesTypes(TypeRegistry& types) {
    types.Add<LoadingScreen::LoadingSceneHandler, Framework::UI::ProgressBar, Framework::UI::ProgressBarShineEffect>();
    types.Add<Privacy::CustomDialogInstaller, Privacy::CustomAgeCheckDialogView, Privacy::CustomGdprDialogView>();
}

} // namespace Quorvane
