// What the tests that play through the driver's commands share.
#pragma once

#include "Drive/Driver.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Testing {

/// Runs a command that has to be ok, and gives its answer.
nlohmann::json MustDo(Driver& driver, std::string_view command);
/// Every visible text, as the driver's `state` tells them.
std::vector<std::string> VisibleTexts(Driver& driver);
/// Waits, a second at a time, for a visible text that holds this one.
[[nodiscard]] bool WaitToShow(Driver& driver, std::string_view text, int seconds = 60);

/// The number in that environment variable, which lengthens a run that is short in the suite.
int Setting(const char* variable, int usual);

} // namespace Quorvane::Testing
