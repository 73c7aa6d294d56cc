// Picks a number by a finger's place along a horizontal track: the handle's parent or, without a handle, the
// slider's own rectangle.
#pragma once

#include "Engine/Scene/AuthoredEvent.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Selectable.h"

namespace Quorvane {

class Image;

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    /// Raised only for a value that differs from the last.
    const Event<float>& ValueChanged() const { return _valueChanged; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    Handle<Image> _fill;
    Handle<RectTransform> _handle;
    AuthoredEvent<float> _valueChanged;
};

} // namespace Quorvane
