/*
 * Turns a finger's place on the track into a value, and the value into the fill's amount and the
 * handle's anchors.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Image.h"

namespace Quorvane {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("minValue", _minValue)
        .Add("maxValue", _maxValue)
        .Add("value", _value)
        .Add("fill", _fill)
        .Add("handle", _handle)
        .Add("onValueChanged", _valueChanged);
}

void Slider::SetValue(float value) {
    value = value > _minValue ? std::min(value, _maxValue) : _minValue;
    // A drag past the end of the track clamps to the same value again and stops here, so listeners
    // hear of it once.
    if (std::exchange(_value, value) == value)
        return;
    ShowValue();
    _valueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable())
        return;
    SceneObject& track = _handle && _handle->Owner().Parent() ? *_handle->Owner().Parent() : Owner();
    const Rect& rect = RectTransform::Of(track).GetRect();
    // With a range of 0 to 10 and a track from x = -100, 200 wide, a finger at 50 gives 150 / 200
    // = 0.75, hence 7.5.
    if (rect.width > 0)
        SetValue(Lerp(_minValue, _maxValue, (ScreenToLocal(track, event.position).x - rect.x) / rect.width));
}

void Slider::ShowValue() {
    // An empty range would divide by zero, so it shows as 0.
    const float share = _maxValue > _minValue ? Clamp01((_value - _minValue) / (_maxValue - _minValue)) : 0;
    if (_fill)
        _fill->SetFillAmount(share);
    if (_handle)
        _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

} // namespace Quorvane
