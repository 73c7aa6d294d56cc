/*
 * Turns the slider's position into whole years with a label, and passes a press of the button to
 * the callback set at that moment. OnCreate leaves the dialog hidden with its default age in
 * place, until ShowAsync. HideAsync destroys the dialog, so a view serves for one showing.
 */
#include "Samples/Privacy/CustomAgeCheckDialogView.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Samples/Privacy/DialogVisibility.h"

#include <fmt/format.h>

#include <cmath>

namespace Quorvane::Privacy {

void CustomAgeCheckDialogView::Describe(Fields& fields) {
    fields.Add("slider", _slider).Add("ageLabel", _ageLabel).Add("buttonContinue", _buttonContinue);
    fields.Add("ageMin", _ageMin).Add("ageMax", _ageMax).Add("ageDefault", _ageDefault);
}

void CustomAgeCheckDialogView::OnCreate() {
    _canvasGroup = &Owner().Require<CanvasGroup>();
    Keep(_slider->ValueChanged().Subscribe([this](float value) { OnValueChanged(value); }));
    Keep(_buttonContinue->Clicked().Subscribe([this] {
        // Called through a copy, which stays whole if the callback replaces the stored one.
        if (const ViewCallback call = _buttonContinueClicked)
            call();
    }));
    const int range = _ageMax - _ageMin;
    // From 0 to 90 years, a default of 16 stands at about 0.178. An empty range would divide by
    // zero, so it takes position 0, which is ageMin.
    SetSliderValue(range > 0 ? static_cast<float>(_ageDefault - _ageMin) / static_cast<float>(range) : 0);
    DialogVisibility::Hide(*_canvasGroup);
}

Task<> CustomAgeCheckDialogView::ShowAsync() {
    DialogVisibility::Show(*_canvasGroup);
    return CompletedTask();
}

Task<> CustomAgeCheckDialogView::HideAsync() {
    // The presenter may ask more than once for the same dialog; only the first call destroys it.
    if (!std::exchange(_hiding, true))
        Owner().Destroy();
    return CompletedTask();
}

int CustomAgeCheckDialogView::AgeAt(float value) const {
    // nearbyint sends halves to the even neighbour; the product is taken in single precision.
    const float scaled = static_cast<float>(_ageMax - _ageMin) * value;
    // From 0 to 90 years, 0.25 gives 22.5 and so 22, while 0.75 gives 67.5 and so 68.
    return _ageMin + static_cast<int>(std::nearbyint(scaled));
}

// The handler runs also when the slider already stood there, so that the age and its label are set at creation.
void CustomAgeCheckDialogView::SetSliderValue(float value) {
    _slider->SetValue(value);
    OnValueChanged(value);
}

void CustomAgeCheckDialogView::OnValueChanged(float value) {
    SetAge(AgeAt(value));
}

void CustomAgeCheckDialogView::SetAge(int age) {
    _age = age;
    // The top age stands for itself and above: 89 reads "89" and 90 reads "90+", while Age still
    // gives 90.
    _ageLabel->SetText(age < _ageMax ? fmt::format("{0}", age) : fmt::format("{0}+", age));
}

} // namespace Quorvane::Privacy
