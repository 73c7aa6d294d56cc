// One touch, from the moment it lands until it lifts. The mouse is a finger while its left button is held.
#pragma once

#include "Engine/Math/Geometry.h"

namespace Quorvane {

class Camera;

struct Finger {
    static constexpr int MouseId = -1;

    int id = 0;
    Vector2 screenPosition{0};
    Vector2 startScreenPosition{0};
    bool startedOverUi = false;
    /// Lifted by the system, as when the application loses focus, and not by the player.
    bool cancelled = false;

    /// Through the main camera. Throws InvalidOperationError when there is none.
    Ray GetRay() const;
    Ray GetRay(const Camera& camera) const;
};

/// What lies between the player and the game, and hears of every finger before the game does.
class IFingerFilter {
public:
    virtual ~IFingerFilter() = default;

    /// While true, no finger reaches the game.
    virtual bool IsModal() const = 0;
    /// Returns whether the finger landed on something.
    virtual bool OnFingerDown(const Finger& finger) = 0;
    virtual void OnFingerUpdate(const Finger& finger) = 0;
    virtual void OnFingerUp(const Finger& finger) = 0;
};

} // namespace Quorvane
