// Comparing the version texts of the application, such as "1.10.2" or "2.0_internal".
#pragma once

#include <optional>
#include <string_view>

namespace Quorvane::Framework::OrbinVersionUtils {

/// -1 when a is older, 1 when it is newer, 0 when they are equal or either is empty. "_internal" is ignored, a
/// missing piece counts 0 ("1.2" equals "1.2.0"), and so does a piece that is no number ("1.a" equals "1.0").
int CompareVersions(std::string_view a, std::string_view b);
/// The texts as they stand, ordinal; two absent texts are equal.
bool IsEqualVersion(std::optional<std::string_view> a, std::optional<std::string_view> b);

} // namespace Quorvane::Framework::OrbinVersionUtils
