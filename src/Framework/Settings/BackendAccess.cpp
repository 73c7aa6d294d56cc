/*
 * Pairs a given URL with credentials from the process environment; an unset variable becomes an
 * empty text, since std::string cannot take null.
 */
#include "Framework/Settings/BackendAccess.h"

#include <cstdlib>

namespace Quorvane::Framework {

BackendAccess BackendAccess::FromEnvironment(std::string url) {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    return {std::move(url), variable("TUPPENCE_CLIENT_ID"), variable("TUPPENCE_CLIENT_SECRET")};
}

} // namespace Quorvane::Framework
