/*
 * Shows the dialog and waits for a completion that the first press of continue fills with the
 * view's age, then hides the dialog.
 */
#include "Samples/Privacy/CustomAgeCheckPresenter.h"

namespace Quorvane::Privacy {

CustomAgeCheckPresenter::~CustomAgeCheckPresenter() {
    if (_view)
        _view->HideAsync().Detach();
}

Task<int> CustomAgeCheckPresenter::ShowWithResultAsync() {
    _completion = CompletionSource<int>();
    // The view keeps this callback and may outlive the presenter; the handle then tests false and
    // the press does nothing.
    const Handle<CustomAgeCheckPresenter> self(this);
    _view->SetButtonContinueClicked([self] {
        if (self)
            self->OnContinue();
    });
    _view->ShowAsync().Detach();
    const int age = co_await _completion.Wait();
    if (_view)
        co_await _view->HideAsync();
    co_return age;
}

void CustomAgeCheckPresenter::OnContinue() {
    if (_completion.TrySetResult(_view->Age()) && _view)
        _view->HideAsync().Detach();
}

} // namespace Quorvane::Privacy
