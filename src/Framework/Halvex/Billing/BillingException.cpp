/*
 * Turns a billing error code and its message into an exception pointer of the matching class,
 * which can be stored and rethrown later.
 */
#include "Framework/Halvex/Billing/BillingException.h"

#include "HalvexClient/Billing/BillingRecords.h"

#include <fmt/format.h>

namespace Quorvane::Framework {

std::exception_ptr BillingExceptionHandler::Create(Veltra::Halvex::BillingErrorCode code,
                                                   const std::string& message) const {
    using enum Veltra::Halvex::BillingErrorCode;
    // Each case passes its concrete class, because make_exception_ptr goes by the static type: a
    // shared BillingException variable would lose the class that handlers catch by.
    switch (code) {
    case ErrorNetwork: return std::make_exception_ptr(BillingNetworkException(message));
    case ErrorOther: return std::make_exception_ptr(BillingOtherException(message));
    case ErrorNotInitialized: return std::make_exception_ptr(BillingNotInitializedException(message));
    case ErrorOperationCanceled: return std::make_exception_ptr(BillingOperationCanceledException(message));
    case ErrorMigrationFailed: return std::make_exception_ptr(BillingMigrationFailedException(message));
    case ErrorOperationFailed: return std::make_exception_ptr(BillingOperationFailedException(message));
    case ErrorInsufficientItems: return std::make_exception_ptr(BillingInsufficientItemsException(message));
    case ErrorOperationInProgress: return std::make_exception_ptr(BillingOperationInProgressException(message));
    default:
        // Thrown at once and not returned, so it cannot be mistaken for a billing failure. A
        // further code needs a class and a case above.
        throw ArgumentError(fmt::format("No billing exception for the error code {}.", static_cast<int>(code)),
                            "errorCode");
    }
}

} // namespace Quorvane::Framework
