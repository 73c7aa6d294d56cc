#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Quorvane::Framework {

/// The first alternative is null.
using AnalyticsValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

/// The parameters of an event, or user properties, in the order in which they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

} // namespace Quorvane::Framework
