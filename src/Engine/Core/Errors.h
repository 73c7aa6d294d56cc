// The one family of exceptions that the engine, and everything built on it, throws.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Quorvane {

class Error : public std::runtime_error {
public:
    /// `cause` is the failure that led to this one, if any.
    explicit Error(const std::string& message, std::exception_ptr cause = nullptr)
        : std::runtime_error(message), _cause(std::move(cause)) {}

    std::exception_ptr Cause() const { return _cause; }

private:
    std::exception_ptr _cause;
};

/// The caller passed something that the operation cannot take.
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message, std::string parameter = {})
        : Error(message), _parameter(std::move(parameter)) {}

    const std::string& Parameter() const { return _parameter; }

private:
    std::string _parameter;
};

/// The operation makes no sense in the present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// The object was used after its end.
class DisposedError : public InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};

/// A wait was called off. This is no failure: a task that nobody awaits ends silently with it.
class CancelledError : public Error {
public:
    CancelledError() : Error("The operation was cancelled.") {}
};

class TimeoutError : public Error {
public:
    TimeoutError() : Error("The operation timed out.") {}
};

/// Text or a file is malformed, or does not have the shape that was asked for.
class DataError : public Error {
public:
    using Error::Error;
};

std::string MessageOf(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

} // namespace Quorvane
