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

} // namespace Quorvane
