/*
 * Reads or requests an erasure through the provider's eraser and follows it with the alert when
 * the reported state calls for it. Start-up and a new request share one path and differ only in
 * the operation they pass in; IsErasureRequested reads the state and shows nothing.
 */
#include "Framework/Halvex/Privacy/Erasure/ErasureService.h"

#include "Engine/Tasks/Combinators.h"
#include "Framework/Halvex/Privacy/Erasure/EraserAdapter.h"
#include "Framework/Halvex/Privacy/Erasure/ErasureDialogAdapter.h"

namespace Quorvane::Framework {
namespace {

constexpr double StartTimeout = 30;

} // namespace

bool ErasureService::IsErasureState(Veltra::Halvex::Erasure::ErasureState state) {
    using enum Veltra::Halvex::Erasure::ErasureState;
    return state == StateScheduled || state == StateInProgress || state == StateSucceeded;
}

Task<> ErasureService::StartAsync() {
    co_await WithTimeout(ProcessErasureRequestsAsync(&IEraserAdapterAsync::GetErasureStateAsync), StartTimeout);
}

Task<std::shared_ptr<IErasureAdapter>> ErasureService::RequestErasureAsync() {
    return ProcessErasureRequestsAsync(&IEraserAdapterAsync::RequestErasureAsync);
}

Task<bool> ErasureService::IsErasureRequested() {
    const std::shared_ptr<IEraserAdapter> eraser = _eraser.Get();
    const std::shared_ptr<IErasureAdapter> erasure = co_await eraser->GetErasureStateAsync();
    co_return IsErasureState(erasure->State());
}

void ErasureService::Dispose() {
    _eraser.Dispose();
}

Task<std::shared_ptr<IErasureAdapter>> ErasureService::ProcessErasureRequestsAsync(Operation operation) {
    // The local pointer keeps the adapter alive across the wait, even if Dispose makes the
    // provider drop its own.
    const std::shared_ptr<IEraserAdapter> eraser = _eraser.Get();
    std::shared_ptr<IErasureAdapter> erasure = co_await (*eraser.*operation)();
    // A finished erasure passes this test as well, so the alert's own initialization has the last
    // word on whether it is shown.
    if (IsErasureState(erasure->State()))
        co_await ShowErasureDialog();
    co_return erasure;
}

Task<> ErasureService::ShowErasureDialog() {
    // The alert reads the state again, and is ready only while the erasure can still be cancelled.
    const HeldDialog dialog(_erasureDialogFactory.Create());
    // Must succeed before the alert is shown: a failure here skips ShowAsync and goes on to the
    // caller, who then gets no record.
    co_await dialog->InitializeAsync();
    co_await dialog->ShowAsync();
}

} // namespace Quorvane::Framework
