/*
 * Shows the dialog and waits on one completion, which either the accept button or a successful
 * fetch of the consents settles. Returning focus starts the fetch, and a failed fetch leads to
 * another after a pause until there is an answer.
 */
#include "Samples/Privacy/GdprCustomDialogPresenter.h"

#include "Engine/Tasks/Waits.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"

namespace Quorvane::Privacy {

GdprCustomDialogPresenter::~GdprCustomDialogPresenter() {
    if (_view)
        _view->HideAsync().Detach();
}

Task<bool> GdprCustomDialogPresenter::ShowWithResultAsync() {
    _completion = CompletionSource<bool>();
    // The view and the consents service may call back after this presenter is gone, so the
    // callbacks hold a handle and test it first.
    const Handle<GdprCustomDialogPresenter> self(this);
    _view->SetButtonAcceptClicked([self] {
        if (self)
            self->SetResult(true);
    });
    _view->SetButtonOptionsClicked([self] {
        if (self)
            self->_gdpr.RedirectToOptions();
    });
    _view->SetButtonPrivacyNoticeClicked([self] {
        if (self)
            self->_gdpr.RedirectToPrivacy();
    });
    _view->SetApplicationGainedFocus([self] {
        if (self)
            self->OnApplicationFocusRegained();
    });
    _view->ShowAsync().Detach();
    co_return co_await _completion.Wait();
}

void GdprCustomDialogPresenter::OnApplicationFocusRegained() {
    // The player may switch away and back several times; a return during a fetch or its pause
    // starts no second one.
    if (!_completion.IsDone() && !_refreshing)
        Refresh();
}

// A failure is asked again after a pause rather than at once: without a session the fetch fails inside the call, and
// asking again from its own callback would never end.
void GdprCustomDialogPresenter::Refresh() {
    _refreshing = true;
    const Handle<GdprCustomDialogPresenter> self(this);
    _consents.Refresh(
        [self] {
            if (self) {
                self->_refreshing = false;
                self->SetResult(false);
            }
        },
        [self] {
            if (self)
                self->_retries.Start(self->RefreshAfterPause());
        });
}

Task<> GdprCustomDialogPresenter::RefreshAfterPause() {
    co_await UnscaledDelay(RefreshRetryDelay);
    // The flag stays set through the pause: after a failure at 0 s, a return at 0.5 s is ignored
    // and the next fetch starts at 1 s.
    _refreshing = false;
    if (!_completion.IsDone())
        Refresh();
}

void GdprCustomDialogPresenter::SetResult(bool accepted) {
    // The first answer wins. If accept is clicked during a fetch, that fetch's later false changes
    // nothing.
    if (!_completion.TrySetResult(accepted))
        return;
    _retries.Cancel();
    if (_view)
        _view->HideAsync().Detach();
}

} // namespace Quorvane::Privacy
