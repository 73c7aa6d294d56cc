/*
 * Fills a runtime with its subsystems and its type registry. Subsystems are objects that the
 * runtime receives through Add; component and asset types are only registered, so that data can
 * name them and instances can be created later.
 */
#include "Engine/Subsystems.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/AssetInstallers.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Engine/Text/Culture.h"
#include "Engine/Tweens/AuthoredTweens.h"
#include "Engine/Tweens/TweenPlayer.h"
#include "Engine/UI/UiSystem.h"

namespace Quorvane {

void AddSubsystems(Runtime& runtime) {
    const std::optional<std::string>& culture = runtime.Options().culture;
    // The environment is asked only when the options name no culture.
    runtime.Add<Culture>(culture ? Culture(*culture) : Culture::FromEnvironment());
    runtime.Add<Preferences>(runtime);
    runtime.Add<HttpClient>(runtime);
    runtime.Add<TweenPlayer>(runtime);
    AddRendering(runtime);
    // A registered type must derive from Serializable and have a default constructor, because the
    // registry creates it with make_unique and no arguments.
    runtime.Types().Add<ParticleSystem>();
    runtime.Types().Add<AssetInstallers, AuthoredTweens>();

    runtime.Add<Physics>(runtime);
    runtime.Add<Physics2D>(runtime);
    runtime.Add<Navigation>();
    // Data that names a type missing from the registry ends in a DataError. A new type that shares
    // its short name with a registered one makes that short name ambiguous, so data must then
    // spell out more namespaces.
    runtime.Types().Add<BoxCollider, RigidBody, PolygonCollider2D, Rigidbody2D, NavMeshSurface>();

    runtime.Add<Audio>(runtime);
    runtime.Types().Add<AudioSource, AudioMixerGroup>();
    runtime.Add<Input>(runtime);
    runtime.Add<UiSystem>(runtime);
}

} // namespace Quorvane
