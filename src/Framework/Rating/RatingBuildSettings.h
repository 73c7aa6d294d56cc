// The identifiers that the rating prompt's store pages are built from, fixed per build.
#pragma once

#include <string_view>

namespace Quorvane::Framework::RatingBuildSettings {

/// The game itself.
inline constexpr std::string_view ApplicationIdentifier = "com.quorvane.tuppence";
/// A store page that exists, for trying the prompt before the game has one of its own.
inline constexpr std::string_view TestingApplicationIdentifier = "com.quorvane.tuppence.preview";

} // namespace Quorvane::Framework::RatingBuildSettings
