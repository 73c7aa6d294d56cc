// The erasure of the player's data at the backend. While one is scheduled or under way, start-up shows the alert
// that says when, whose one button cancels it.
#pragma once

#include "Engine/Core/Object.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"

namespace Quorvane::Framework {

class ErasureDialogAdapterFactory;
class IEraserAdapterAsync;
class IEraserProvider;

class ErasureService final : public Object, public IErasureService {
public:
    ErasureService(IEraserProvider& eraser, ErasureDialogAdapterFactory& erasureDialogFactory)
        : _eraser(eraser), _erasureDialogFactory(erasureDialogFactory) {}

    /// The time-out counts the alert in: one left open fails the start-up check and stays on the screen.
    Task<> StartAsync() override;
    /// Shows the alert when the erasure is scheduled, and ends after it.
    Task<std::shared_ptr<IErasureAdapter>> RequestErasureAsync() override;
    Task<bool> IsErasureRequested() override;
    /// Lets the eraser go; the next use builds one on the session of the moment.
    void Dispose() override;

    /// Scheduled, in progress or done.
    static bool IsErasureState(Veltra::Halvex::Erasure::ErasureState state);

private:
    using Operation = Task<std::shared_ptr<IErasureAdapter>> (IEraserAdapterAsync::*)();

    /// Runs the operation, then shows the alert if the erasure it reports is requested.
    Task<std::shared_ptr<IErasureAdapter>> ProcessErasureRequestsAsync(Operation operation);
    Task<> ShowErasureDialog();

    IEraserProvider& _eraser;
    ErasureDialogAdapterFactory& _erasureDialogFactory;
};

} // namespace Quorvane::Framework
