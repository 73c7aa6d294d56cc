// The age dialog: a slider from ageMin to ageMax years, the age it points at, and a button to go on. The slider's
// own range is 0 to 1.
#pragma once

#include "Engine/Scene/Component.h"
#include "Samples/Privacy/IView.h"

namespace Quorvane {
class Button;
class CanvasGroup;
class Slider;
class Text;
} // namespace Quorvane

namespace Quorvane::Privacy {

class CustomAgeCheckDialogView final : public Component, public IAgeCheckView {
public:
    const ViewCallback& ButtonContinueClicked() const override { return _buttonContinueClicked; }
    void SetButtonContinueClicked(ViewCallback callback) override { _buttonContinueClicked = std::move(callback); }
    int Age() const override { return _age; }
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    void Describe(Fields& fields) override;

private:
    /// The age that a slider position stands for: halves go to the even neighbour.
    int AgeAt(float value) const;
    void OnCreate() override;
    void SetSliderValue(float value);
    void OnValueChanged(float value);
    void SetAge(int age);

    Handle<Slider> _slider;
    Handle<Text> _ageLabel;
    Handle<Button> _buttonContinue;
    int _ageMin = 0;
    int _ageMax = 90;
    int _ageDefault = 16;
    CanvasGroup* _canvasGroup = nullptr;
    int _age = 0;
    bool _hiding = false;
    ViewCallback _buttonContinueClicked;
};

} // namespace Quorvane::Privacy
