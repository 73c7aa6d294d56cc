#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"
#include "Engine/Math/Math.h"

#include <functional>

namespace Quorvane {

class SceneObject;
class Sprite;

/// One flight of icons. Any callback may be left out; one that is set must stay good to call until the flight ends.
struct OrbinFlowData {
    AssetRef<Sprite> icon;
    Handle<SceneObject> target;
    int particleCount = 0;
    bool trail = false;
    float duration = 0;  ///< The emitter runs for at least so many seconds.
    Vector2 lifeTime{1}; ///< Each icon flies for between x and y seconds.
    Vector2 size{100};
    Vector3 startPos{0}; ///< In world space.

    std::function<void()> onPieceReached;
    std::function<void()> onFlowCompleted;
    std::function<void()> onFirstParticleFinish;
    std::function<void()> onStart;
    std::function<void()> onStop;
};

/// Sprays icons from a point and draws them to a target on the user interface.
class IOrbinFlowService {
public:
    virtual ~IOrbinFlowService() = default;
    virtual void GenerateFlow(OrbinFlowData data) = 0;
};

} // namespace Quorvane
