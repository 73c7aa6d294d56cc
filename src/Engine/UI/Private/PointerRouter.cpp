/*
 * Follows each finger from down to up and turns its movement into calls on the objects beneath it.
 * Climb picks the object that responds and Send calls its handlers. A finger that lands on a
 * graphic gets an entry in _presses, which the later calls look up by finger id; without one they
 * do nothing.
 */
#include "Engine/UI/Private/PointerRouter.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>

namespace Quorvane {
namespace {

/// As a share of the screen's shorter side.
constexpr float DragThreshold = 0.02f;

// Starts at the object itself and gives null if neither it nor an ancestor has an enabled
// component of one of these types.
template <class... Handlers>
SceneObject* Climb(SceneObject* object) {
    const auto handles = [](const std::unique_ptr<Component>& component) {
        return component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component.get()) || ...);
    };
    while (object && std::ranges::none_of(object->Components(), handles))
        object = object->Parent();
    return object;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    // By index, because a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        // Checked just before each call, since an earlier handler may have switched this component
        // off.
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsActiveAndEnabled())
            CallGuarded([&] { (handler->*call)(event); });
    }
}

} // namespace

SceneObject* PointerRouter::PressTarget(SceneObject* hit) {
    return Climb<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

void PointerRouter::Scroll(Vector2 position, Vector2 notches) {
    Send(Climb<IWheelHandler>(_ui.ObjectAt(position)), &IWheelHandler::OnWheel, {position, position, notches});
}

bool PointerRouter::IsModal() const {
    return _ui.IsModal();
}

bool PointerRouter::OnFingerDown(const Finger& finger) {
    SceneObject* hit = _ui.ObjectAt(finger.screenPosition);
    SceneObject* control = Climb<Selectable>(hit);
    // Set before the test for a hit, so a touch on nothing, or on a control that is not usable,
    // clears the selection.
    _selected = control && control->Require<Selectable>().IsUsable() ? control : nullptr;
    if (!hit)
        return false;
    const Press& press = _presses.emplace_back(Press{.finger = finger.id,
                                                     .event = {finger.screenPosition, finger.screenPosition},
                                                     .pressed = PressTarget(hit),
                                                     .draggable = Climb<IDragHandler>(hit)});
    Send(press.pressed.Get(), &IPointerDownHandler::OnPointerDown, press.event);
    return true;
}

void PointerRouter::OnFingerUpdate(const Finger& finger) {
    const auto press = std::ranges::find(_presses, finger.id, &Press::finger);
    if (press == _presses.end())
        return;
    PointerEvent& event = press->event;
    event.delta = finger.screenPosition - event.position;
    event.position = finger.screenPosition;

    // On a screen of 1920 by 1080 a drag begins beyond 21.6 pixels. Once begun, it goes on even if
    // the finger returns.
    const float threshold = DragThreshold * std::min(_ui.ScreenSize().x, _ui.ScreenSize().y);
    if (!press->dragging && press->draggable && glm::distance(event.position, event.pressPosition) > threshold) {
        press->dragging = true;
        // The pressed object hears its up now and is forgotten, so lifting the finger sends it
        // neither a second up nor a click. If one object takes both press and drag, the press
        // lives on.
        if (press->pressed != press->draggable)
            Send(std::exchange(press->pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, event);
    }
    if (press->dragging)
        Send(press->draggable.Get(), &IDragHandler::OnDrag, event);
}

void PointerRouter::OnFingerUp(const Finger& finger) {
    const auto found = std::ranges::find(_presses, finger.id, &Press::finger);
    if (found == _presses.end())
        return;
    // Copied and removed before any handler runs, so nothing a handler does to the list can
    // disturb this press.
    const Press press = *found;
    _presses.erase(found);

    // Decided before the up is sent, as that handler may move or hide what lies under the finger.
    // A cancelled finger still brings an up, but no click.
    const bool clicked = !finger.cancelled && press.pressed == PressTarget(_ui.ObjectAt(finger.screenPosition));
    Send(press.pressed.Get(), &IPointerUpHandler::OnPointerUp, press.event);
    if (clicked)
        Send(press.pressed.Get(), &IPointerClickHandler::OnPointerClick, press.event);
    if (press.dragging)
        Send(press.draggable.Get(), &IDragHandler::OnEndDrag, press.event);
}

} // namespace Quorvane
