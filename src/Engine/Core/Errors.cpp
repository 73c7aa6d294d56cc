/*
 * Looks into a stored exception by rethrowing it and catching it by type; a null pointer gives an
 * empty message and is no cancellation.
 */
#include "Engine/Core/Errors.h"

namespace Quorvane {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error.";
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace Quorvane
