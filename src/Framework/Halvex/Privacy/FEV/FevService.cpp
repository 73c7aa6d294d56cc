/*
 * Runs the age check in order: initialize, show, send.
 */
#include "Framework/Halvex/Privacy/FEV/FevService.h"

#include "Engine/Tasks/Combinators.h"

namespace Quorvane::Framework {
namespace {

constexpr double InitializationTimeout = 30;

} // namespace

Task<> FevService::ProcessAgeCheckAsync() {
    const std::shared_ptr<IAsyncFevDialogAdapter> dialog = _dialogFactory.Create();
    // False ends the check here, with no dialog shown and no age sent.
    if (!co_await WithTimeout(dialog->InitializeAsync(), InitializationTimeout))
        co_return;
    const int age = co_await dialog->ShowAsync();
    // ConsentsService logs a failed request without throwing, so the check can end normally
    // although the age was not accepted.
    co_await _consents.SetPlayerAgeAsync(age);
}

} // namespace Quorvane::Framework
