/*
 * Turns the eraser's callback requests into tasks. A request for a record is wrapped three times:
 * its callbacks become a task, the task is tied to the adapter's disposal, and the record it gives
 * is put behind the interface.
 */
#include "Framework/Halvex/Privacy/Erasure/EraserAdapter.h"

#include "Engine/Tasks/Combinators.h"
#include "Framework/Halvex/HalvexException.h"

namespace Quorvane::Framework {
namespace {

using Veltra::Halvex::Eraser;
using Veltra::Halvex::Erasure;

// A failure or a cancellation of the inner task passes through the co_await unchanged, and no
// adapter is made.
Task<std::shared_ptr<IErasureAdapter>> Adapted(Task<Erasure> erasure) {
    co_return std::make_shared<ErasureAdapter>(co_await std::move(erasure));
}

} // namespace

Task<Erasure> EraserExtensions::RequestErasureAsync(Eraser& eraser) {
    return OrbinHalvex::AsTask<Erasure>([&](auto... callbacks) { eraser.RequestErasure(callbacks...); });
}

Task<Erasure> EraserExtensions::GetErasureStateAsync(Eraser& eraser) {
    return OrbinHalvex::AsTask<Erasure>([&](auto... callbacks) { eraser.GetErasureState(callbacks...); });
}

Task<> EraserExtensions::CancelErasureAsync(Eraser& eraser) {
    return IgnoreResult(OrbinHalvex::AsTask<bool>([&](auto... callbacks) { eraser.CancelErasure(callbacks...); }));
}

Task<std::shared_ptr<IErasureAdapter>> EraserAdapter::RequestErasureAsync() {
    return Adapted(WithCancellation(EraserExtensions::RequestErasureAsync(*_eraser), _disposal.Token()));
}

Task<std::shared_ptr<IErasureAdapter>> EraserAdapter::GetErasureStateAsync() {
    return Adapted(WithCancellation(EraserExtensions::GetErasureStateAsync(*_eraser), _disposal.Token()));
}

// Empty callbacks drop success and error alike, and the disposal token plays no part, since there
// is no task to end.
void EraserAdapter::CancelErasureAsync() {
    _eraser->CancelErasure([] {}, [](Eraser::ErrorCode, const std::string&) {});
}

// The eraser goes first, so whatever resumes on the cancellation finds it already disposed.
void EraserAdapter::Dispose() {
    _eraser->Dispose();
    _disposal.Cancel();
}

std::shared_ptr<IEraserAdapter> EraserProvider::CreateAdapter(std::shared_ptr<Halvex::Session> session) {
    return std::make_shared<EraserAdapter>(std::make_unique<Eraser>(std::move(session)));
}

} // namespace Quorvane::Framework
