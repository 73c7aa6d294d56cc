/*
 * Scans the headers in their stored order and returns a copy of the first match's value.
 */
#include "Engine/Http/HttpMessages.h"

#include "Engine/Text/Strings.h"

namespace Quorvane {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (Strings::EqualsIgnoringCase(key, name))
            return value;
    }
    return std::nullopt;
}

} // namespace Quorvane
