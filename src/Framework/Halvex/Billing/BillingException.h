// The billing's failures, one class for each of the library's error codes, and the mapping from a code to its class.
#pragma once

#include "Engine/Core/Errors.h"

#include <exception>

namespace Quorvane::Veltra::Halvex {
enum class BillingErrorCode;
}

namespace Quorvane::Framework {

class BillingException : public Error {
public:
    using Error::Error;
};

class BillingNetworkException final : public BillingException {
public:
    using BillingException::BillingException;
};
class BillingOtherException final : public BillingException {
public:
    using BillingException::BillingException;
};
class BillingNotInitializedException final : public BillingException {
public:
    using BillingException::BillingException;
};
class BillingOperationCanceledException final : public BillingException {
public:
    using BillingException::BillingException;
};
class BillingMigrationFailedException final : public BillingException {
public:
    using BillingException::BillingException;
};
class BillingOperationFailedException final : public BillingException {
public:
    using BillingException::BillingException;
};
class BillingInsufficientItemsException final : public BillingException {
public:
    using BillingException::BillingException;
};
class BillingOperationInProgressException final : public BillingException {
public:
    using BillingException::BillingException;
};

class IBillingExceptionHandler {
public:
    virtual ~IBillingExceptionHandler() = default;

    /// Holds a BillingException of the code's class. Throws ArgumentError for "errorCode" when the code has none,
    /// as the purchase limits' codes have not.
    virtual std::exception_ptr Create(Veltra::Halvex::BillingErrorCode code, const std::string& message) const = 0;
};

class BillingExceptionHandler final : public IBillingExceptionHandler {
public:
    std::exception_ptr Create(Veltra::Halvex::BillingErrorCode code, const std::string& message) const override;
};

} // namespace Quorvane::Framework
