// Events with one argument that data can listen to.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/AuthoredEvent.h"

namespace Quorvane {
// A declaration is enough, because the alias for audio clip events only names the type inside
// AssetRef. Code that looks inside a clip has to include its definition.
class AudioClip;
// Declared for the same reason: the texture event alias names it without needing its size or
// members.
class Texture;
} // namespace Quorvane

namespace Quorvane::Extensions {

using EditorEventInt = AuthoredEvent<int>;
using EditorEventFloat = AuthoredEvent<float>;
using EditorEventString = AuthoredEvent<std::string>;
using EditorEventBool = AuthoredEvent<bool>;
using EditorEventVector2 = AuthoredEvent<Vector2>;
using EditorEventVector3 = AuthoredEvent<Vector3>;
using EditorEventQuaternion = AuthoredEvent<Quaternion>;
using EditorEventColor = AuthoredEvent<Color>;
using EditorEventObject = AuthoredEvent<Handle<Object>>;
using EditorEventTransform = AuthoredEvent<Handle<SceneObject>>;
using EditorEventTexture2D = AuthoredEvent<AssetRef<Texture>>;
using EditorEventAudioClip = AuthoredEvent<AssetRef<AudioClip>>;

} // namespace Quorvane::Extensions
