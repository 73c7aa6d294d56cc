#include "Framework/Halvex/Privacy/ATT/AttDialogAdapter.h"

#include "Engine/Tasks/CompletionSource.h"

namespace Quorvane::Framework {

Task<Veltra::Halvex::TrackingAuthorizationStatus> AttDialogAdapter::InitializeAsync() {
    const CompletionSource<TrackingAuthorization::Status> answered;
    Initialize([answered](TrackingAuthorization::Status status) { answered.TrySetResult(status); });
    return answered.Wait();
}

std::shared_ptr<IAttDialogAdapter> AttDialogAdapterFactory::Create() {
    return std::make_shared<AttDialogAdapter>(std::make_unique<Veltra::Halvex::TrackingAuthorization>());
}

} // namespace Quorvane::Framework
