// How components hear of touches on the user interface.
//
// A touch lands on the topmost graphic under it and climbs from there to the first object that handles downs, ups
// or clicks. That object is pressed, and its enabled handlers are called in the order of its components. Every down
// is followed by an up, wherever the finger has gone; a click follows if it lifted on the same object.
// Drags and the wheel climb on their own. A drag by an object other than the pressed one ends the press.
#pragma once

#include "Engine/Math/Math.h"

namespace Quorvane {

class SceneObject;

/// In screen pixels.
struct PointerEvent {
    Vector2 position{0};
    Vector2 pressPosition{0};
    Vector2 delta{0}; ///< Since the last event of a drag; of the wheel, its notches.
};

/// A screen point in the local space of an object below a canvas.
Vector2 ScreenToLocal(const SceneObject& object, Vector2 screenPoint);

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// In every frame from the one in which the finger has clearly moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

} // namespace Quorvane
