// JSON documents and their text. To look inside a Json value, include <nlohmann/json.hpp>; most code needs only
// Mapping.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Quorvane {

/// Objects keep the order of their members.
using Json = nlohmann::ordered_json;

inline constexpr int MaxJsonDepth = 64;

/// Throws DataError for text that is malformed or nested deeper than MaxJsonDepth.
Json ParseJson(std::string_view text);
/// The same, for code that does not include the whole JSON library.
std::shared_ptr<const Json> ParseJsonDocument(std::string_view text);

/// The shortest text that reads back as the same number, and never as an integer: 25.0, 1.5, 1E+15, 1E-05.
std::string JsonNumberText(double value);
std::string JsonNumberText(float value);

} // namespace Quorvane
