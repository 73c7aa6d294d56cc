// Fingers, mouse and keys. Devices push what happens whenever they like; it takes effect in the input phase.
//
// Every finger raises FingerDown once, FingerUpdate in every frame, its first and last included, and FingerUp once,
// in that order, however quick the tap. Losing focus, a pause and a modal overlay all lift the game's fingers.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/Finger.h"
#include "Engine/Input/InputEvent.h"

#include <bitset>
#include <vector>

namespace Quorvane {

class Runtime;

class Input final : public Object {
public:
    explicit Input(Runtime& runtime);

    void Push(const InputEvent& event) { _queue.push_back(event); }

    const Event<const Finger&>& FingerDown() const { return _fingerDown; }
    const Event<const Finger&>& FingerUpdate() const { return _fingerUpdate; }
    const Event<const Finger&>& FingerUp() const { return _fingerUp; }

    /// While off, a finger that lands beside another is ignored until it has lifted.
    bool IsMultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    /// Null for none.
    void SetFilter(IFingerFilter* filter) { _filter = filter; }

    // These tell of the present frame, and no overlay hides them.
    Vector2 MousePosition() const { return _mousePosition; }
    Vector2 Wheel() const { return _wheel; }
    bool IsHeld(MouseButton button) const { return _buttons.held[Index(button)]; }
    bool WentDown(MouseButton button) const { return _buttons.wentDown[Index(button)]; }
    bool WentUp(MouseButton button) const { return _buttons.wentUp[Index(button)]; }
    bool IsHeld(Key key) const { return _keys.held[Index(key)]; }
    bool WentDown(Key key) const { return _keys.wentDown[Index(key)]; }
    bool WentUp(Key key) const { return _keys.wentUp[Index(key)]; }

private:
    struct Switches {
        static constexpr std::size_t Count = 64;

        /// False when it already was that way.
        bool Set(std::size_t index, bool down);
        void BeginFrame();
        void ReleaseAll();

        std::bitset<Count> held, wentDown, wentUp;
    };

    struct Touch {
        Finger finger;
        bool reachesGame = false;
    };

    /// Data may hold any number for a key. Those that name none share the last place.
    static std::size_t Index(auto code) { return std::min(static_cast<std::size_t>(code), Switches::Count - 1); }

    void RunFrame();
    void Take(const TouchEvent& event);
    void Take(const MouseMoveEvent& event);
    void Take(const MouseButtonEvent& event);
    void Take(const WheelEvent& event);
    void Take(const KeyEvent& event);
    void Take(const ReleaseAllEvent& event);

    void Land(int id, Vector2 position);
    void Update(const Touch& touch);
    void Lift(std::size_t index, bool cancelled);
    void YieldToModalOverlay();
    bool IsModal() const { return _filter && _filter->IsModal(); }

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _taken;
    std::vector<Touch> _touches;
    IFingerFilter* _filter = nullptr;
    bool _multiTouch = true;
    Vector2 _mousePosition{0};
    Vector2 _wheel{0};
    Switches _buttons;
    Switches _keys;
    Event<const Finger&> _fingerDown;
    Event<const Finger&> _fingerUpdate;
    Event<const Finger&> _fingerUp;
};

} // namespace Quorvane
