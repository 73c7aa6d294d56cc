/*
 * Turns the events that devices queue into button and key states and into finger events, once per
 * input phase. RunFrame clears the last frame's changes, takes the queue, lifts the game's fingers
 * if an overlay is modal, applies the events in order and then updates the fingers still down. The
 * left mouse button follows the same path as a touch, and the filter hears of each step before the
 * game's listeners.
 */
#include "Engine/Input/Input.h"

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <algorithm>

namespace Quorvane {

bool Input::Switches::Set(std::size_t index, bool down) {
    if (held[index] == down)
        return false;
    // A press and release within one frame leave both wentDown and wentUp set, though held is
    // false again.
    held[index] = down;
    (down ? wentDown : wentUp).set(index);
    return true;
}

void Input::Switches::BeginFrame() {
    wentDown.reset();
    wentUp.reset();
}

void Input::Switches::ReleaseAll() {
    // Merged with |= so that releases already noted in this frame survive.
    wentUp |= std::exchange(held, {});
}

Input::Input(Runtime& runtime) {
    const auto& application = runtime.Get<Application>();
    Keep(runtime.OnPhase(Phase::Input, [this] { RunFrame(); }));
    // Appended, so what was queued before the loss of focus still takes effect, whereas a pause
    // replaces the queue.
    Keep(application.FocusChanged().Subscribe([this](bool focused) {
        if (!focused)
            Push(ReleaseAllEvent{});
    }));
    // What piles up in the background was not meant for the game.
    Keep(application.PauseChanged().Subscribe([this](bool) { _queue.assign(1, ReleaseAllEvent{}); }));
}

void Input::RunFrame() {
    _wheel = {0, 0};
    _buttons.BeginFrame();
    _keys.BeginFrame();

    // Whatever a listener pushes during the loop lands in the other vector and waits for the next
    // frame.
    _taken.clear();
    _taken.swap(_queue);
    YieldToModalOverlay();
    for (const InputEvent& event : _taken)
        std::visit([this](const auto& happening) { Take(happening); }, event);
    for (const Touch& touch : _touches)
        Update(touch);
}

void Input::Take(const TouchEvent& event) {
    const auto touch = std::ranges::find(_touches, event.finger, [](const Touch& each) { return each.finger.id; });
    if (touch != _touches.end()) {
        if (event.phase == TouchEvent::Phase::Move || event.phase == TouchEvent::Phase::Up)
            touch->finger.screenPosition = event.position;
        // A second Down means that the device has lost an Up.
        if (event.phase != TouchEvent::Phase::Move)
            Lift(touch - _touches.begin(), event.phase != TouchEvent::Phase::Up);
    }
    // A finger refused here has no entry in _touches, so its later moves and its lift are ignored.
    if (event.phase == TouchEvent::Phase::Down && (_multiTouch || _touches.empty()))
        Land(event.finger, event.position);
}

void Input::Take(const MouseMoveEvent& event) {
    _mousePosition = event.position;
    Take(TouchEvent{TouchEvent::Phase::Move, Finger::MouseId, _mousePosition});
}

void Input::Take(const MouseButtonEvent& event) {
    if (_buttons.Set(Index(event.button), event.down) && event.button == MouseButton::Left)
        Take(TouchEvent{event.down ? TouchEvent::Phase::Down : TouchEvent::Phase::Up, Finger::MouseId, _mousePosition});
}

void Input::Take(const WheelEvent& event) {
    _wheel += event.notches;
}

void Input::Take(const KeyEvent& event) {
    _keys.Set(Index(event.key), event.down);
}

void Input::Take(const ReleaseAllEvent&) {
    _buttons.ReleaseAll();
    _keys.ReleaseAll();
    while (!_touches.empty())
        Lift(0, true);
}

void Input::Land(int id, Vector2 position) {
    // Decided once, before the filter hears of the finger: one that lands under a modal overlay
    // stays hidden from the game even after the overlay closes.
    Touch touch{.finger = {.id = id, .screenPosition = position, .startScreenPosition = position},
                .reachesGame = !IsModal()};
    if (_filter)
        touch.finger.startedOverUi = _filter->OnFingerDown(touch.finger);
    _touches.push_back(touch);
    if (touch.reachesGame)
        CallGuarded([&] { _fingerDown.Raise(touch.finger); });
}

void Input::Update(const Touch& touch) {
    if (_filter)
        _filter->OnFingerUpdate(touch.finger);
    if (touch.reachesGame)
        CallGuarded([&] { _fingerUpdate.Raise(touch.finger); });
}

void Input::Lift(std::size_t index, bool cancelled) {
    // A copy, because the entry is erased before the last update and the lift are reported.
    Touch touch = _touches[index];
    touch.finger.cancelled = cancelled;
    _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(index));
    Update(touch);
    if (_filter)
        _filter->OnFingerUp(touch.finger);
    if (touch.reachesGame)
        CallGuarded([&] { _fingerUp.Raise(touch.finger); });
}

void Input::YieldToModalOverlay() {
    // Runs backwards because Lift erases the entry at i, which shifts only those after it.
    for (std::size_t i = _touches.size(); i-- > 0;) {
        if (_touches[i].reachesGame && IsModal())
            Lift(i, true);
    }
}

} // namespace Quorvane
