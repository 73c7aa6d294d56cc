/*
 * Turns button clicks and returning focus into the callbacks that the presenter sets, and shows or
 * hides the dialog through its canvas group. OnCreate subscribes to the application's focus, so
 * Inject has to run before it.
 */
#include "Samples/Privacy/CustomGdprDialogView.h"

#include "Engine/Application/Application.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Button.h"
#include "Samples/Privacy/DialogVisibility.h"

namespace Quorvane::Privacy {

void CustomGdprDialogView::Describe(Fields& fields) {
    fields.Add("buttonAccept", _buttonAccept)
        .Add("buttonOptions", _buttonOptions)
        .Add("buttonPrivacyNotice", _buttonPrivacyNotice);
}

void CustomGdprDialogView::Inject(Injector& injector) {
    _application = &injector.Get<Application>();
}

void CustomGdprDialogView::OnCreate() {
    _canvasGroup = &Owner().Require<CanvasGroup>();
    Connect(*_buttonAccept, _buttonAcceptClicked);
    Connect(*_buttonOptions, _buttonOptionsClicked);
    Connect(*_buttonPrivacyNotice, _buttonPrivacyNoticeClicked);
    // Only gaining focus counts, and an unset callback is skipped. The callback is copied before
    // the call, so it may replace itself while it runs.
    Keep(_application->FocusChanged().Subscribe([this](bool focused) {
        if (const ViewCallback call = _applicationGainedFocus; focused && call)
            call();
    }));
    DialogVisibility::Hide(*_canvasGroup);
}

void CustomGdprDialogView::Connect(Button& button, const ViewCallback& callback) {
    // A copy is called, so that the callback may be replaced while it runs.
    Keep(button.Clicked().Subscribe([&callback] {
        if (const ViewCallback call = callback)
            call();
    }));
}

Task<> CustomGdprDialogView::ShowAsync() {
    DialogVisibility::Show(*_canvasGroup);
    return CompletedTask();
}

Task<> CustomGdprDialogView::HideAsync() {
    // The flag is set as it is tested, so a second hide, as when the presenter goes after its
    // answer, does not ask for destruction twice.
    if (!std::exchange(_hiding, true))
        Owner().Destroy();
    return CompletedTask();
}

} // namespace Quorvane::Privacy
