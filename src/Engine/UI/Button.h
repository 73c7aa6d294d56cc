// A control that is clicked. While it is held it looks smaller and darker, but its transform is left alone, so
// animations of it are not disturbed and it does not shrink away from under the finger.
#pragma once

#include "Engine/Scene/AuthoredEvent.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Selectable.h"

namespace Quorvane {

class Button final : public Selectable,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public ITickable {
public:
    /// Raised only while the button is usable.
    const Event<>& Clicked() const { return _clicked; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;
    void Tick() override;

private:
    void OnDisable() override;

    float _pressedScale = 0.94f;
    Color _pressedTint{0.92f, 0.92f, 0.92f, 1};
    AuthoredEvent<> _clicked;
    bool _held = false;
    float _depth = 0; // 0 at rest and 1 when fully pressed.
};

} // namespace Quorvane
