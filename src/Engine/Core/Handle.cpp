/*
 * Holds the throwing and formatting for Handle outside the template, with `wasSet` telling a
 * target that was destroyed from one that was never set.
 */
#include "Engine/Core/Handle.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>

namespace Quorvane::Detail {

void ThrowEmptyHandle(std::string_view type, bool wasSet) {
    if (wasSet)
        throw DisposedError(fmt::format("The {} has been destroyed.", type));
    throw InvalidOperationError(fmt::format("No {} has been set.", type));
}

void ThrowUntracked(std::string_view type) {
    throw ArgumentError(fmt::format("This {} is no Object, so a handle cannot follow its life.", type));
}

} // namespace Quorvane::Detail
