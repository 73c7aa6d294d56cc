// Turns fingers into pointer events, by the rules in PointerEvent.h, and keeps the selection.
#pragma once

#include "Engine/Input/Finger.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/PointerEvent.h"

namespace Quorvane {

class UiSystem;

class PointerRouter final : public IFingerFilter {
public:
    explicit PointerRouter(UiSystem& ui) : _ui(ui) {}

    /// The object that a touch on `hit` would press, or null.
    static SceneObject* PressTarget(SceneObject* hit);

    SceneObject* Selected() const { return _selected.Get(); }
    void Scroll(Vector2 position, Vector2 notches);

    bool IsModal() const override;
    bool OnFingerDown(const Finger& finger) override;
    void OnFingerUpdate(const Finger& finger) override;
    void OnFingerUp(const Finger& finger) override;

private:
    struct Press {
        int finger = 0;
        PointerEvent event;
        Handle<SceneObject> pressed;
        Handle<SceneObject> draggable;
        bool dragging = false;
    };

    UiSystem& _ui;
    std::vector<Press> _presses;
    Handle<SceneObject> _selected;
};

} // namespace Quorvane
