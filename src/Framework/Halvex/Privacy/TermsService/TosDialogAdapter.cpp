#include "Framework/Halvex/Privacy/TermsService/TosDialogAdapter.h"

#include "Framework/Common/Globalization.h"
#include "Framework/Halvex/HalvexException.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/ISessionProvider.h"

namespace Quorvane::Framework {

using Veltra::Halvex::TosDialog;

Task<TosDialog::TosState> TosDialogExtensions::InitializeAsync(TosDialog& dialog) {
    return OrbinHalvex::AsTask<TosDialog::TosState>([&](auto... callbacks) { dialog.Initialize(callbacks...); });
}

Task<TosDialog::TosState> TosDialogExtensions::ShowAsync(TosDialog& dialog) {
    const CompletionSource<TosDialog::TosState> dismissed;
    dialog.Show([dismissed](TosDialog::TosState state) { dismissed.TrySetResult(state); });
    return dismissed.Wait();
}

std::shared_ptr<IAsyncTosDialogAdapter> TosDialogAdapterFactory::Create() {
    return std::make_shared<TosDialogAdapter>(
        std::make_unique<TosDialog>(_sessionProvider.Get()->GetAdapter(), _cultureInfo.Name()));
}

} // namespace Quorvane::Framework
