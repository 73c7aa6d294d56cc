/*
 * Gives the erasure alert's callbacks the form of tasks, and builds each alert on the session and
 * culture name read at that moment.
 */
#include "Framework/Halvex/Privacy/Erasure/ErasureDialogAdapter.h"

#include "Engine/Tasks/Combinators.h"
#include "Framework/Common/Globalization.h"
#include "Framework/Halvex/HalvexException.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/ISessionProvider.h"

namespace Quorvane::Framework {

using Veltra::Halvex::ErasureDialog;

Task<> ErasureDialogExtensions::InitializeAsync(ErasureDialog& dialog) {
    return IgnoreResult(OrbinHalvex::AsTask<bool>([&](auto... callbacks) { dialog.Initialize(callbacks...); }));
}

// The local source is gone when this returns, but the callback's copy shares its outcome. That
// callback is all that ends the task here.
Task<> ErasureDialogExtensions::ShowAsync(ErasureDialog& dialog) {
    const CompletionSource<> dismissed;
    dialog.Show([dismissed] { dismissed.TrySetResult(); });
    return dismissed.Wait();
}

std::shared_ptr<IErasureDialogAdapter> ErasureDialogAdapterFactory::Create() {
    return std::make_shared<ErasureDialogAdapter>(
        std::make_unique<ErasureDialog>(_sessionProvider.Get()->GetAdapter(), _cultureInfo.Name()));
}

} // namespace Quorvane::Framework
