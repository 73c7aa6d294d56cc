#include "Engine/Subsystems.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/AssetInstallers.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Engine/Text/Culture.h"
#include "Engine/Tweens/AuthoredTweens.h"
#include "Engine/Tweens/TweenPlayer.h"

namespace Quorvane {

void AddSubsystems(Runtime& runtime) {
    const std::optional<std::string>& culture = runtime.Options().culture;
    runtime.Add<Culture>(culture ? Culture(*culture) : Culture::FromEnvironment());
    runtime.Add<Preferences>(runtime);
    runtime.Add<HttpClient>(runtime);
    runtime.Add<TweenPlayer>(runtime);
    runtime.Types().Add<AssetInstallers, AuthoredTweens>();
}

} // namespace Quorvane
