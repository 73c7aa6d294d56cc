// Asks for consent to personalised ads with a new GDPR dialog. Accepting ends it with true. Options and the privacy
// notice open the consent's pages and leave the dialog up; when the player comes back, the consents are fetched
// again and the dialog ends with false, so that the flow looks at them anew.
#pragma once

#include "Engine/Tasks/CompletionSource.h"
#include "Framework/Halvex/Privacy/Common/IDialogPresenter.h"
#include "Samples/Privacy/ContainerViewFactory.h"

namespace Quorvane::Framework {
class IConsentsService;
class IGdprService;
} // namespace Quorvane::Framework

namespace Quorvane::Privacy {

class GdprCustomDialogPresenter final : public Object, public Framework::IGdprPresenter {
public:
    /// Unscaled seconds between a failed fetch of the consents and the next.
    static constexpr double RefreshRetryDelay = 1;

    /// Makes its dialog at once, hidden.
    GdprCustomDialogPresenter(CustomGdprDialogViewFactory& viewFactory, Framework::IConsentsService& consents,
                              Framework::IGdprService& gdpr)
        : _view(viewFactory.Create()), _consents(consents), _gdpr(gdpr) {}
    /// Takes the dialog along when it goes before the answer.
    ~GdprCustomDialogPresenter() override;

    Task<bool> ShowWithResultAsync() override;

private:
    void OnApplicationFocusRegained();
    void Refresh();
    Task<> RefreshAfterPause();
    void SetResult(bool accepted);

    Handle<IGdprDialogView> _view;
    Framework::IConsentsService& _consents;
    Framework::IGdprService& _gdpr;
    CompletionSource<bool> _completion;
    // One fetch at a time: from its request until it succeeds or, after a failure, until the next one is asked.
    bool _refreshing = false;
    TaskScope _retries;
};

} // namespace Quorvane::Privacy
