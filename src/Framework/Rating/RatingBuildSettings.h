// The identifiers that the rating prompt's store pages are built from, fixed per build.
#pragma once

#include <string_view>

namespace Quorvane::Framework::RatingBuildSettings {

/// The game itself.
inline constexpr std::string_view ApplicationIdentifier = "com.quorvane.tuppence";
/// A published game of the group, whose store page exists, for trying the prompt before a release.
inline constexpr std::string_view TestingApplicationIdentifier = "com.quorvane.coinsorter";

} // namespace Quorvane::Framework::RatingBuildSettings
